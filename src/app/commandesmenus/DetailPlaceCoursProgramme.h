#pragma once
// "Détail du cours" in the running program: the detail of the occurrences of the sheet's one
// course (or of a course given) over the whole year, its edits going through the course operations of the open base,
// its layout kept in the connected user's settings.
//
//   SurContexteCours([&](TContexteOperationsCours& C) { AfficherDetailCoursFiche(base, dialogue, C); });
//
// A course's type is chosen in the selection dialog handed in (the program's).

#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
class TFicheSelection;
struct TContexteOperationsCours;

// ABase: the base the sheet's courses are in. Nothing unless the sheet holds exactly one course
// once redundant children are dropped.
void AfficherDetailCoursFiche(TBaseXiOV& ABase, TFicheSelection& ADialogue, TContexteOperationsCours& AContexte);
// The same for one course of the base (the day-and-time cell of the course list).
void AfficherDetailPlaceCoursProgramme(TBaseXiOV& ABase, TFicheSelection& ADialogue, TContexteOperationsCours& AContexte,
                                       uint32_t ACoursMontre);
// Several courses, each over its weeks (the occupancy display's cells); ACours and ADomaines of
// equal length, nothing otherwise.
void AfficherDetailPlacesCoursProgramme(TBaseXiOV& ABase, TFicheSelection& ADialogue, TContexteOperationsCours& AContexte,
                                        const std::vector<uint32_t>& ACours, const std::vector<TypeDomaine>& ADomaines,
                                        bool AAvecCoursSurFerie, bool AAvecCoursNonPlaces);

} // namespace orv
