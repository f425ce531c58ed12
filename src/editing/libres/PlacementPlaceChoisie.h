#pragma once
// Placing a course or creating a booking at the place found by the free-room search: in course
// mode the sheet's course is unplaced, given the sheet's weeks and the rooms picked at the chosen
// place, then placed there; in booking mode a booking course is made from the sheet.
//
//   if (const TStatutOu<uint32_t> salle = DeplacerCoursALaPlaceChoisie(
//           recherche, operations, environnement, TypeRechercheSalle::tr_RechercheSallePourCours, 0))
//       montrer(salle.Valeur());
//
// In course mode every change runs inside one transaction of the open base: when the placement
// is refused (the place impossible, or the service answering no course) the transaction is
// rolled back, so the course keeps its place, its weeks and its rooms; it is committed only once
// the course is placed.
// Threads: the user-interface thread only.

#include "editing/libres/TablesSallesLibres.h"
#include "platform/rtl/StatutOu.h"

#include <cstdint>

namespace orv {

class TRechercheSallesLibres;
struct IMondeSallesLibres;
struct TContexteOperationsCours;

// When the course was moved or the booking created: the last room picked in the order of the
// place's table (0 when none was). Otherwise why not: the text the planner was just told (none is
// shown during random tests), or that the course was not moved when he declined a question.
// AModele is the course template of a booking (0 none).
TStatutOu<uint32_t> DeplacerCoursALaPlaceChoisie(TRechercheSallesLibres& ARecherche,
                                                 TContexteOperationsCours& AOperations,
                                                 IMondeSallesLibres& AEnvironnement, TypeRechercheSalle AMode,
                                                 uint32_t AModele);

} // namespace orv
