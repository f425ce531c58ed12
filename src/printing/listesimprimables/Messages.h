#pragma once
// The texts of the printed lists: resource strings, so that the current language replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(ImpressionListe_RS_ReduisezPoliceMarges, 63690, "Reduisez la police ou les marges")
ORV_RESOURCESTRING(ImpressionListe_RS_EspaceInsuffisant, 63691, "Espace insuffisant.")

void DeclarerResourceStringsListesImprimables();

} // namespace orv
