#pragma once
// The typed parameter carrying values of DateTime.

#include "values/types/Methodes.h"
#include "values/types/Parametre.h"

namespace orv {

ORV_DECLARER_PARAMETRE(TParametreDateTime, TMethodesDateTime)

} // namespace orv
