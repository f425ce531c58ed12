#pragma once
// The change of the number of lessons of mobile courses: it goes through the week-set editor of
// the current display and the end of a week edit, as the user's own edit would, so that the
// weeks follow the number. 999 stands for the editor's current value.
//
//   ModifierNombreSeancesCours(ctx, {12, 14}, 6);
//
// Threads: the user-interface thread only.

#include "operations/cours/ContexteOperationsCours.h"

#include <cstdint>

namespace orv {

// The value that keeps the editor's number of lessons.
inline constexpr int32_t KNombreSeancesEditeur = 999;

// True when at least one course was set in the editor.
bool ModifierNombreSeancesCours(TContexteOperationsCours& AContexte, const TListeCours& ACours, int32_t ANombre);
// The menu command on the sheet's courses: the right, the input of the number (the courses'
// common number proposed), the change, the list's selection shown again.
bool CommandeNombreSeancesCours(TContexteOperationsCours& AContexte);

} // namespace orv
