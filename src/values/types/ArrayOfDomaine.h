#pragma once
// The typed array of week sets.

#include "values/types/Array.h"
#include "values/types/ParametreDomaine.h"

namespace orv {

ORV_DECLARER_ARRAY(TArrayOfDomaine, TMethodesTypeDomaine, TParametreDomaine)

} // namespace orv
