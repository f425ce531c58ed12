#pragma once
// "Détail du cours" in the running program: the detail of the occurrences of the sheet's one
// course (or of a course given) over the whole year, its edits going through the course operations of the open base,
// its layout kept in the connected user's settings.
//
//   SurContexteCours([](TContexteOperationsCours& C) { AfficherDetailCoursFiche(C); });

#include <cstdint>

namespace orv {

struct TContexteOperationsCours;

// Nothing unless the sheet holds exactly one course once redundant children are dropped.
void AfficherDetailCoursFiche(TContexteOperationsCours& AContexte);
// The same for one course of the base (the day-and-time cell of the course list).
void AfficherDetailPlaceCoursProgramme(TContexteOperationsCours& AContexte, uint32_t ACoursMontre);

} // namespace orv
