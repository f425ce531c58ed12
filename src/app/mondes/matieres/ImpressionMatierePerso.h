#pragma once
// The personalised subjects print dialog in the program: its maker in the registry of print
// dialogs for the catalogue's entry of the promotions' personalised subjects
// ("CLASSES.MATIEREPERSO", under the key "ImpMatierePerso"), over the world that answers it from
// the subject screens' world of the open base (TMondeImpressionMatierePersoProgramme). Between
// bases the maker makes nothing: the print is then not offered.
//
//   FImpressionMatierePerso = FairePossede<TImpressionMatierePerso>(TRegistreFichesImpression::Programme(),
//                                                                   catalogue, [&ecrans] { return ecrans.Monde(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TMondeImpressionMatierePersoProgramme;
class TMondeMatieresProgramme;
struct IDefinitionImpressionOV;

class TImpressionMatierePerso
{
public:
    // ARegistre outlives this object; ACatalogue may be null; AMatieres answers the subject
    // screens' world of the open base (null between bases).
    TImpressionMatierePerso(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                            std::function<TMondeMatieresProgramme*()> AMatieres);
    ~TImpressionMatierePerso();

    TMondeImpressionMatierePersoProgramme& Monde() const { return *FMonde; }

private:
    Possede<TMondeImpressionMatierePersoProgramme> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv
