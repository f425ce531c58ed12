#pragma once
// The typed parameter carrying values of Single.

#include "values/types/Methodes.h"
#include "values/types/Parametre.h"

namespace orv {

ORV_DECLARER_PARAMETRE(TParametreSingle, TMethodesSingle)

} // namespace orv
