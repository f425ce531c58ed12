#pragma once
// The texts of the print options: resource strings, so that the current language replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(OptionsImpression_RS_TitreNonPrecise, 63620, "Titre non précisé")

void DeclarerResourceStringsOptionsImpression();

} // namespace orv
