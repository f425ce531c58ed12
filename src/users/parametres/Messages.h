#pragma once
// The texts of the user's settings.

#include "runtime/traduction/ResourceString.h"

namespace orv {

ORV_RESOURCESTRING(ChoixLangue_RS_Francais, 64600, "Français")
ORV_RESOURCESTRING(ChoixLangue_RS_Italien, 64601, "Italien")
ORV_RESOURCESTRING(ChoixLangue_RS_Anglais, 64602, "Anglais")
// Each language module translates it into the locale identifier of its language.
ORV_RESOURCESTRING(ChoixLangue_RS_LCIDInterface, 64603, "1036")

} // namespace orv
