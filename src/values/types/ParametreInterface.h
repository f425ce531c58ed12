#pragma once
// The typed parameter carrying values of Interface.

#include "values/types/Methodes.h"
#include "values/types/Parametre.h"

namespace orv {

ORV_DECLARER_PARAMETRE(TParametreInterface, TMethodesInterface)

} // namespace orv
