#pragma once
// TFicheimpServiceSalle: the service report by room ("SALLES.SERVICE"): its five key columns always printed, the teachers and diplomas read at the key positions of their display ranks, no mobile column, no totals, no filler line. Without rows it prints its headings alone (it says nothing of missing data).
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/FicheimpService.h"

namespace orv {

inline constexpr char NomClasseFicheimpServiceSalle[] = "TFicheimpServiceSalle";

// The report's record, and its dialog.
extern const TGenreFicheService GenreServiceSalle;
using TFicheimpServiceSalle = TFicheimpServiceDe<GenreServiceSalle>;

} // namespace orv
