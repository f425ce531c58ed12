#pragma once
// The typed parameter carrying values of Real.

#include "values/types/Methodes.h"
#include "values/types/Parametre.h"

namespace orv {

ORV_DECLARER_PARAMETRE(TParametreReal, TMethodesReal)

} // namespace orv
