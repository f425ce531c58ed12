#pragma once
// The typed parameter carrying values of Cardinal.

#include "values/types/Methodes.h"
#include "values/types/Parametre.h"

namespace orv {

ORV_DECLARER_PARAMETRE(TParametreCardinal, TMethodesCardinal)

} // namespace orv
