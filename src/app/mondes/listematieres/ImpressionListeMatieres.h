#pragma once
// The subject list print dialog in the program: its entries in the print catalogue (the subject
// list and the subjects' constraints, "MATIERES.LISTE" and "MATIERES.CONTRAINTES", print kind
// ListeImpressionMatiere, under the key "ImpListeMatiere") and its maker in the registry of
// print dialogs, over the world that answers it from the subject list's world of the open base
// (TMondeImpressionMatieresProgramme). Between bases, or before the user's column catalogue is
// there, the maker makes nothing: the print is then not offered.
//
//   FImpressionListeMatieres = FairePossede<TImpressionListeMatieres>(TRegistreFichesImpression::Programme(),
//                                                                     catalogue, [&ecrans] { return ecrans.Monde(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TMondeImpressionMatieresProgramme;
class TMondeListeMatieresProgramme;
struct IDefinitionImpressionOV;

class TImpressionListeMatieres
{
public:
    // ARegistre outlives this object; ACatalogue may be null (nothing declared then); AListe
    // answers the subject list's world of the open base (null between bases).
    TImpressionListeMatieres(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                             std::function<TMondeListeMatieresProgramme*()> AListe);
    ~TImpressionListeMatieres();

    TMondeImpressionMatieresProgramme& Monde() const { return *FMonde; }

private:
    Possede<TMondeImpressionMatieresProgramme> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv
