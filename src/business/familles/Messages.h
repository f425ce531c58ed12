#pragma once
// The texts of the family rules that are the program's own resource strings.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(SupFamille_RS_UneFamilleNonSupprimable, 64100, "Une famille est non supprimable.")
ORV_RESOURCESTRING(SupFamille_RS_FamillesNonSupprimables, 64101, " familles sont non supprimables.")

} // namespace orv
