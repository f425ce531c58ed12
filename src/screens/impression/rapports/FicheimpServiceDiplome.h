#pragma once
// TFicheimpServiceDiplome: the service report by diploma ("CLASSES.SERVICE"): the print list
// prepared in the report's column order (the part column never printed, one column a subject
// family), the teachers read at their key position, bands of four mobile columns, no totals.
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/FicheimpService.h"

namespace orv {

inline constexpr char NomClasseFicheimpServiceDiplome[] = "TFicheimpServiceDiplome";

// The report's record, and its dialog.
extern const TGenreFicheService GenreServiceDiplome;
using TFicheimpServiceDiplome = TFicheimpServiceDe<GenreServiceDiplome>;

} // namespace orv
