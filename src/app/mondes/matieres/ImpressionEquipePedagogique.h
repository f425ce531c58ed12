#pragma once
// The teaching-team print dialog in the program: its maker in the registry of print dialogs for
// the catalogue's entries of the teaching teams of promotions and of rooms ("CLASSES.INTERVENANT"
// under the key "ImpEquipePedagogique", "SALLES.INTERVENANT" under "ImpSalleIntervenant"), over
// the world that answers it from the subject screens' world of the open base
// (TMondeImpressionEquipePedagogiqueProgramme). Between bases the maker makes nothing: the print
// is then not offered.
//
//   FImpressionEquipePedagogique = FairePossede<TImpressionEquipePedagogique>(
//       TRegistreFichesImpression::Programme(), catalogue, [&ecrans] { return ecrans.Monde(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TMondeImpressionEquipePedagogiqueProgramme;
class TMondeMatieresProgramme;
struct IDefinitionImpressionOV;

class TImpressionEquipePedagogique
{
public:
    // ARegistre outlives this object; ACatalogue may be null; AMatieres answers the subject
    // screens' world of the open base (null between bases).
    TImpressionEquipePedagogique(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                 std::function<TMondeMatieresProgramme*()> AMatieres);
    ~TImpressionEquipePedagogique();

    TMondeImpressionEquipePedagogiqueProgramme& Monde() const { return *FMonde; }

private:
    Possede<TMondeImpressionEquipePedagogiqueProgramme> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv
