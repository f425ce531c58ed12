#pragma once
// The activation query of the main tree's work groups, tabs and displays: while an in-place
// input is open, the click ends it as cancelled and the activation is refused.

#include "controls/objetsaffichage/ObjetAffichage.h"

namespace orv {

void ActivationHorsSaisie(TObjetAffichage& AObjet, bool AFromUserInterface, bool& AActivate);

} // namespace orv
