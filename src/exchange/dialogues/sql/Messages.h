#pragma once
// The texts of the SQL import dialogs, resource strings so that the current language replaces
// them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(FicheEditerSQL_RS_Titre, 66914, "Editer une Requête SQL")

} // namespace orv
