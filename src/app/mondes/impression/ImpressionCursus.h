#pragma once
// The cursus print dialog in the program: its maker in the registry of print dialogs for the
// catalogue's entry of the cursus display ("MODULESCURSUS.CURSUS"), over the world that answers
// it from the cursus list's world of the open base (TMondeImpressionCursusProgramme). Between
// bases the maker makes nothing: the print is then not offered.
//
//   FImpressionCursus = FairePossede<TImpressionCursus>(TRegistreFichesImpression::Programme(), catalogue,
//                                                       [&ecrans] { return ecrans.Monde(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/ImpressionInscrite.h"

namespace orv {

class TFicheImpCursus;
class TMondeImpressionCursusProgramme;
class TMondeListeCursusProgramme;

// Its entries and instantiation stand in the source.
using TImpressionCursus = TImpressionInscrite<TMondeImpressionCursusProgramme, TMondeListeCursusProgramme, TFicheImpCursus>;

} // namespace orv
