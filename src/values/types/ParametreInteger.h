#pragma once
// The typed parameter carrying values of Integer.

#include "values/types/Methodes.h"
#include "values/types/Parametre.h"

namespace orv {

ORV_DECLARER_PARAMETRE(TParametreInteger, TMethodesInteger)

} // namespace orv
