#pragma once
// Course editing's answers to the course service (IEditionCours), as the program gives them
// while a base is open: whether the connected user may add a resource to a course or take it
// out (the permission tests of the week edits, PermissionsRessourceCours.h), on which weeks a
// resource is free to join a course (TSemainesRessourceCours: not busy elsewhere at the
// course's place, not unavailable, a room of a multi-room left), and the group check of a
// course after its audience changed (TGroupesDuCours), repaired through the service itself.
//
//   service.DefinirEditionCours(CreerEditionCoursProgramme(service));   // a base opens
//   service.DefinirEditionCours({});                                    // it closes: the defaults
//
// The permission tests and the group check read the open base (BaseOVCourante), which is the
// service's own in this in-process edition; the free weeks read the service's base.
// Threads: the user-interface thread, inside the service's operations.
//
// `editing/editioncours`, listed after it, is the course editing the course service answers through
// while a base is open (`CreerEditionCoursProgramme`, over the permission tests, the free weeks of
// `TSemainesRessourceCours` and the group check of `TGroupesDuCours`); start-up hands it to the
// open base's course service and puts the service's defaults back when the base closes.

#include "core/objet/IPtr.h"

namespace orv {

struct IEditionCours;
class TServiceCours;

// AService owns what it is given and outlives it.
IPtr<IEditionCours> CreerEditionCoursProgramme(TServiceCours& AService);

} // namespace orv
