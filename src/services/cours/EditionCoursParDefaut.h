#pragma once
// The course-editing answers the course service uses when none is handed to it: the protections
// of courses and rooms against the connected user, and a resource free on the weeks where no
// other placed course of its own overlaps the course's places; no check of group relations.

#include "core/objet/IPtr.h"

namespace orv {

class TServiceOV;
struct IEditionCours;

// AService: the service whose base and rights the answers read (not owned; it outlives them).
IPtr<IEditionCours> DonnerEditionCoursParDefaut(TServiceOV& AService);

} // namespace orv
