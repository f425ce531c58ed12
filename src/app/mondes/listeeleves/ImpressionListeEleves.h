#pragma once
// The students list print dialog in the program: its entries in the print catalogue (the
// students tab's list and parts display, "ETUDIANTS.LISTE" and "ETUDIANTS.COMPOSANTE", print
// kind ListeImpressionEleve, both under the key "ImpEleveListe") and its maker in the registry of
// print dialogs, over the world that answers it from the student list's world of the open base
// (TMondeImpressionElevesProgramme). Between bases, or before the user's column catalogue is
// there, the maker makes nothing: the print is then not offered.
//
//   FImpressionListeEleves = FairePossede<TImpressionListeEleves>(TRegistreFichesImpression::Programme(), catalogue,
//                                                                 [&ecrans] { return ecrans.Monde(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TMondeFicheListeEtudiantsProgramme;
class TMondeImpressionElevesProgramme;
struct IDefinitionImpressionOV;

class TImpressionListeEleves
{
public:
    // ARegistre outlives this object; ACatalogue may be null (nothing declared then); AListe
    // answers the student list's world of the open base (null between bases).
    TImpressionListeEleves(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                           std::function<TMondeFicheListeEtudiantsProgramme*()> AListe);
    ~TImpressionListeEleves();

    TMondeImpressionElevesProgramme& Monde() const { return *FMonde; }

private:
    Possede<TMondeImpressionElevesProgramme> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv
