#pragma once
// Placing a course or creating a booking at the place found by the free-room search: in course
// mode the sheet's course is unplaced, given the sheet's weeks and the rooms picked at the chosen
// place, then placed there; in booking mode a booking course is made from the sheet.
//
//   uint32_t salle = 0;
//   if (DeplacerCoursALaPlaceChoisie(recherche, operations, environnement,
//                                    TypeRechercheSalle::tr_RechercheSallePourCours, salle, 0)) …
//
// In course mode every change runs inside one transaction of the open base: when the placement
// is refused (the place impossible, or the service answering no course) the transaction is
// rolled back, so the course keeps its place, its weeks and its rooms; it is committed only once
// the course is placed.
// Threads: the user-interface thread only.

#include "editing/libres/TablesSallesLibres.h"

#include <cstdint>

namespace orv {

class TRechercheSallesLibres;
struct IMondeSallesLibres;
struct TContexteOperationsCours;

// ASalle receives the last room picked in the order of the place's table; AModele the course
// template of a booking (0 none). True when the course was moved or the booking created.
bool DeplacerCoursALaPlaceChoisie(TRechercheSallesLibres& ARecherche, TContexteOperationsCours& AOperations,
                                  IMondeSallesLibres& AEnvironnement, TypeRechercheSalle AMode,
                                  uint32_t& ASalle, uint32_t AModele);

} // namespace orv
