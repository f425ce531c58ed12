#pragma once
// The texts of the computed head-counts (resource strings 62950-62959).

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(SupEffectifCalcule_RS_CalculEffectifEnCours, 62950, "Calcul de l'effectif en cours")

} // namespace orv
