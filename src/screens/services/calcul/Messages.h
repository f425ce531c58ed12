#pragma once
// The texts of the teaching services that are the program's own resource strings.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(SupAffServices_RS_NonAffecte, 65300, "Non affecté")

} // namespace orv
