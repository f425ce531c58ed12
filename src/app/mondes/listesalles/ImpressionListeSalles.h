#pragma once
// The rooms list print dialog in the program: its entry in the print catalogue (the
// room list, "SALLES.LISTE", print kind ListeImpressionSalle, under the key
// "ImpSalleListe") and its maker in the registry of print dialogs, over the world that answers
// it from the room list's world of the open base (TMondeImpressionSallesProgramme).
// Between bases, or before the user's column catalogue is there, the maker makes nothing: the
// print is then not offered.
//
//   FImpressionListeSalles = FairePossede<TImpressionListeSalles>(TRegistreFichesImpression::Programme(), catalogue,
//                                                                   [&ecrans] { return ecrans.Monde(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/ImpressionInscrite.h"

namespace orv {

class TFicheImpSalleListe;
class TMondeImpressionSallesProgramme;
class TMondeListeSalleProgramme;

// Its entries and instantiation stand in the source.
using TImpressionListeSalles = TImpressionInscrite<TMondeImpressionSallesProgramme, TMondeListeSalleProgramme, TFicheImpSalleListe>;

} // namespace orv
