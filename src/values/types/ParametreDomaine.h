#pragma once
// The typed parameter carrying week sets (TypeDomaine).

#include "values/types/Methodes.h"
#include "values/types/Parametre.h"

namespace orv {

ORV_DECLARER_PARAMETRE(TParametreDomaine, TMethodesTypeDomaine)

} // namespace orv
