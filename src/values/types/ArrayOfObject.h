#pragma once
// The typed array of Object elements.

#include "values/types/Array.h"
#include "values/types/ParametreObject.h"

namespace orv {

ORV_DECLARER_ARRAY(TArrayOfObject, TMethodesObject, TParametreObject)

} // namespace orv
