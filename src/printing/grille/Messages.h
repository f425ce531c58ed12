#pragma once
// The texts of the printed grids: resource strings, so that the current language replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// Follows the title of a grid whose footnotes go on over another page.
ORV_RESOURCESTRING(RenvoisCours_RS_Suite, 63650, "suite")

void DeclarerResourceStringsGrilleImpression();

} // namespace orv
