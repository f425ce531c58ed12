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

#include "app/mondes/impressionlistes/ImpressionInscrite.h"

namespace orv {

class TFicheImpEquipePedagogique;
class TMondeImpressionEquipePedagogiqueProgramme;
class TMondeMatieresProgramme;

// Its entries and instantiation stand in the source.
using TImpressionEquipePedagogique = TImpressionInscrite<TMondeImpressionEquipePedagogiqueProgramme, TMondeMatieresProgramme, TFicheImpEquipePedagogique>;

} // namespace orv
