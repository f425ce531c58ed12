#pragma once
// The texts of the printed grids' courses and slots: resource strings, so that the current
// language replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// The head-count of a printed course.
ORV_RESOURCESTRING(GrillesImp_RS_UnEtudiant, 63944, "1 étudiant")
ORV_RESOURCESTRING(GrillesImp_RS_NEtudiants, 63945, "%1 étudiants")

void DeclarerResourceStringsGrillesImprimees();

} // namespace orv
