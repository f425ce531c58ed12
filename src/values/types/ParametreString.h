#pragma once
// The typed parameter carrying values of String.

#include "values/types/Methodes.h"
#include "values/types/Parametre.h"

namespace orv {

ORV_DECLARER_PARAMETRE(TParametreString, TMethodesString)

} // namespace orv
