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

#include "app/mondes/impressionlistes/ImpressionInscrite.h"

namespace orv {

class TFicheImpMatierePerso;
class TMondeImpressionMatierePersoProgramme;
class TMondeMatieresProgramme;

// Its entries and instantiation stand in the source.
using TImpressionMatierePerso = TImpressionInscrite<TMondeImpressionMatierePersoProgramme, TMondeMatieresProgramme, TFicheImpMatierePerso>;

} // namespace orv
