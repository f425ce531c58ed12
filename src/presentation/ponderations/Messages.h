#pragma once
// The texts of the weighting rules that are the program's own resource strings.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(SupAffPonderation_RS_UtiliseeParModele, 64200, "par au moins un modèle de cours")
ORV_RESOURCESTRING(SupAffPonderation_RS_UtiliseeParCours, 64201, "par au moins un cours")

} // namespace orv
