#pragma once
// The typed parameter carrying values of Booleen.

#include "values/types/Methodes.h"
#include "values/types/Parametre.h"

namespace orv {

ORV_DECLARER_PARAMETRE(TParametreBooleen, TMethodesBooleen)

} // namespace orv
