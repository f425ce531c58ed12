#pragma once
// The typed array of String elements.

#include "values/types/Array.h"
#include "values/types/ParametreString.h"

namespace orv {

ORV_DECLARER_ARRAY(TArrayOfString, TMethodesString, TParametreString)

} // namespace orv
