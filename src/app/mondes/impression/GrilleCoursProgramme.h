#pragma once
// The resources the main window's current course grid shows: the timetable display
// ("GRILLEOZMNG") beside the courses or the booking requests, the first grid's resource first.
// The timetable print dialog prints that one; the print catalogue offers no print while there is
// none (TContexteDefinitionImpression::RessourcesGrilleCours).
//
//   contexte.RessourcesGrilleCours = [] { return RessourcesGrilleCoursAffichee(); };
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <vector>

namespace orv {

// Empty when the current display is no timetable grid or no display engine is registered; a grid
// without exactly one resource answers 0 at its place.
std::vector<uint32_t> RessourcesGrilleCoursAffichee();

} // namespace orv
