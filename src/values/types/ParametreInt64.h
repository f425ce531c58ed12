#pragma once
// The typed parameter carrying values of Int64.

#include "values/types/Methodes.h"
#include "values/types/Parametre.h"

namespace orv {

ORV_DECLARER_PARAMETRE(TParametreInt64, TMethodesInt64)

} // namespace orv
