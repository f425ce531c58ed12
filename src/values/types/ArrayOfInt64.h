#pragma once
// The typed array of Int64 elements.

#include "values/types/Array.h"
#include "values/types/ParametreInt64.h"

namespace orv {

ORV_DECLARER_ARRAY(TArrayOfInt64, TMethodesInt64, TParametreInt64)

} // namespace orv
