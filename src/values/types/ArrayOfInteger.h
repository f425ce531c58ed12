#pragma once
// The typed array of Integer elements.

#include "values/types/Array.h"
#include "values/types/ParametreInteger.h"

namespace orv {

ORV_DECLARER_ARRAY(TArrayOfInteger, TMethodesInteger, TParametreInteger)

} // namespace orv
