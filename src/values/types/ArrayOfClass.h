#pragma once
// The typed array of Class elements.

#include "values/types/Array.h"
#include "values/types/ParametreClass.h"

namespace orv {

ORV_DECLARER_ARRAY(TArrayOfClass, TMethodesClass, TParametreClass)

} // namespace orv
