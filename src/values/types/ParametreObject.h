#pragma once
// The typed parameter carrying values of Object.

#include "values/types/Methodes.h"
#include "values/types/Parametre.h"

namespace orv {

ORV_DECLARER_PARAMETRE(TParametreObject, TMethodesObject)

} // namespace orv
