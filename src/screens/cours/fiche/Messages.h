#pragma once
// The course sheet window's own texts.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(EcrFicheCours_RS_DemandesSalles, 65171, "Salles demandées")
ORV_RESOURCESTRING(EcrFicheCours_RS_MenuVisualiserLesCriteres, 65431, "Voir les critères")

} // namespace orv
