#pragma once
// TFicheimpServiceMatiere: the service report by subject ("MATIERES.SERVICE"): the subject column after the user's subject setting, the teachers and diplomas read at the key positions of their display ranks, no mobile column, no totals, no filler line.
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/FicheimpService.h"

namespace orv {

inline constexpr char NomClasseFicheimpServiceMatiere[] = "TFicheimpServiceMatiere";

// The report's record, and its dialog.
extern const TGenreFicheService GenreServiceMatiere;
using TFicheimpServiceMatiere = TFicheimpServiceDe<GenreServiceMatiere>;

} // namespace orv
