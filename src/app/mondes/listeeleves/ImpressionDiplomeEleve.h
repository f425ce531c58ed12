#pragma once
// The prints of the students of promotions and of groups in the program: the makers, in the
// registry of print dialogs, of the dialogs the print catalogue names for the students displays
// of the promotions and groups tabs ("CLASSES.LISTEELEVES", key "ImpDiplomeEleve";
// "GROUPES.LISTEELEVES", key "ImpGroupeEleve"), each over a world that
// answers it from the student list's world of the open base and the lists the printings read
// (TMondeImpressionDiplomeEleveProgramme, of promotions or of groups). Between bases the makers make nothing: the print is
// then not offered.
//
//   FImpressionDiplomeEleve = FairePossede<TImpressionDiplomeEleve>(TRegistreFichesImpression::Programme(), catalogue,
//                                                                   [&ecrans] { return ecrans.Monde(); }, fabrique);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "app/mondes/listeeleves/MondeImpressionDiplomeEleveProgramme.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TMondeFicheListeEtudiantsProgramme;
struct IDefinitionImpressionOV;

class TImpressionDiplomeEleve
{
public:
    // ARegistre outlives this object; ACatalogue may be null (no print then); AListe
    // answers the student list's world of the open base (null between bases).
    TImpressionDiplomeEleve(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                            std::function<TMondeFicheListeEtudiantsProgramme*()> AListe, TFabriqueListesImpression AListes);
    ~TImpressionDiplomeEleve();

    TMondeImpressionDiplomeEleveProgramme& Monde() const { return *FMonde; }
    TMondeImpressionDiplomeEleveProgramme& MondeGroupes() const { return *FMondeGroupes; }

private:
    Possede<TMondeImpressionDiplomeEleveProgramme> FMonde;
    Possede<TMondeImpressionDiplomeEleveProgramme> FMondeGroupes;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv
