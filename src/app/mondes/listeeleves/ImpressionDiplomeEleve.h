#pragma once
// The print of the students of promotions in the program: the maker, in the registry of print
// dialogs, of the dialog the print catalogue names for the promotions tab's students display
// ("CLASSES.LISTEELEVES", key "ImpDiplomeEleve"), over the world that
// answers it from the student list's world of the open base and the lists the printings read
// (TMondeImpressionDiplomeEleveProgramme). Between bases the maker makes nothing: the print is
// then not offered.
//
//   FImpressionDiplomeEleve = FairePossede<TImpressionDiplomeEleve>(TRegistreFichesImpression::Programme(), catalogue,
//                                                                   [&ecrans] { return ecrans.Monde(); }, fabrique);
//
// Threads: the user-interface thread only.

#include "app/mondes/listeeleves/MondeImpressionDiplomeEleveProgramme.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TMondeFicheListeEtudiantsProgramme;
class TRegistreFichesImpression;
struct IDefinitionImpressionOV;

class TImpressionDiplomeEleve
{
public:
    // ARegistre outlives this object; ACatalogue may be null (no print then); AListe
    // answers the student list's world of the open base (null between bases).
    TImpressionDiplomeEleve(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                            std::function<TMondeFicheListeEtudiantsProgramme*()> AListe, TFabriqueListesImpression AListes);
    ~TImpressionDiplomeEleve();
    TImpressionDiplomeEleve(const TImpressionDiplomeEleve&) = delete;
    TImpressionDiplomeEleve& operator=(const TImpressionDiplomeEleve&) = delete;

    TMondeImpressionDiplomeEleveProgramme& Monde() const { return *FMonde; }

private:
    TRegistreFichesImpression& FRegistre;
    Possede<TMondeImpressionDiplomeEleveProgramme> FMonde;
};

} // namespace orv
