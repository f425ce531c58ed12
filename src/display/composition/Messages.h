/*
 * Holds the French texts shown when changing a display raises an exception and when the building
 * of a display was interrupted, the latter declared as a resource string.
 */
#pragma once

#include "runtime/traduction/ResourceString.h"

namespace orv::msg_composition {

inline constexpr const char* TitreExceptionChangement = "Exception lors du changement de l'affichage";

} // namespace orv::msg_composition

namespace orv {

ORV_RESOURCESTRING(SupCompositionAffichage_RS_ConstructionInterrompue, 65172,
                   "La construction de cet affichage a été interrompu. Pour la reprendre, cliquer à nouveau sur "
                   "l'icône de l'affichage")

} // namespace orv
