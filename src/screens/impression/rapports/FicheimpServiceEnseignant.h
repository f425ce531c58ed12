#pragma once
// TFicheimpServiceEnseignant: the service report by teacher ("PROFESSEURS.SERVICE"): the print
// list prepared after the user's family choice, the diplomas read at their key position, bands of
// five mobile columns and the teacher totals line on the last page.
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/FicheimpService.h"

namespace orv {

inline constexpr char NomClasseFicheimpServiceEnseignant[] = "TFicheimpServiceEnseignant";

// The report's record, and its dialog.
extern const TGenreFicheService GenreServiceEnseignant;
using TFicheimpServiceEnseignant = TFicheimpServiceDe<GenreServiceEnseignant>;

} // namespace orv
