#pragma once
// The absence table a print of the absence list reads, built over the absence list's world and
// the absence list shown as the list fills itself: the period between its first and last week
// and place over the user's display weeks, grouped as the user groups the students with every
// group unfolded, the list's selected absences selected; its rows read by rank, the selected
// ones in display order (the print sort column orders them too).
//
//   Possede<ITableImpressionAbsences> table = CreerTableImpressionAbsences(monde, ecran, tri, visibles);
//
// Threads: the user-interface thread only.

#include "screens/impression/listeabsences/MondeImpressionAbsences.h"

#include <vector>

namespace orv {

struct IAffichageInfosAbsenceEleve;
struct IMondeListeAbsenceEleve;

Possede<ITableImpressionAbsences> CreerTableImpressionAbsences(IMondeListeAbsenceEleve& AListe, IAffichageInfosAbsenceEleve& AEcran,
                                                               TypeColonneAbsenceEleve ATri,
                                                               const std::vector<TypeColonneAbsenceEleve>& AVisibles);

} // namespace orv
