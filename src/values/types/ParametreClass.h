#pragma once
// The typed parameter carrying values of Class.

#include "values/types/Methodes.h"
#include "values/types/Parametre.h"

namespace orv {

ORV_DECLARER_PARAMETRE(TParametreClass, TMethodesClass)

} // namespace orv
