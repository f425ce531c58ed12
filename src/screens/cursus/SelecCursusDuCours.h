#pragma once
// The dialog that adds cursus to, or removes cursus from, a set of courses at once: a selection
// box with check marks, one line per cursus under collapsible headings, and two check boxes that
// keep only the extracted cursus or only the cursus of the courses' public. On validation the
// cursus whose state the user changed go to the course service in one call, and the summary of
// the courses modified is shown.
//
//   ModifierCursusAssociesAuxCours(operations, cursus, {12, 14});
//
// The course menu's "Choisir les cursus" runs it on the sheet's courses; the cursus column of the
// course list runs it on the courses of its lines.
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <vector>

namespace orv {

struct TContexteCursus;
struct TContexteOperationsCours;

void ModifierCursusAssociesAuxCours(TContexteOperationsCours& AOperations, const TContexteCursus& ACursus,
                                    const std::vector<uint32_t>& ACours);

} // namespace orv
