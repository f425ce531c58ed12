#pragma once
// The typed array of Booleen elements.

#include "values/types/Array.h"
#include "values/types/ParametreBooleen.h"

namespace orv {

ORV_DECLARER_ARRAY(TArrayOfBooleen, TMethodesBooleen, TParametreBooleen)

} // namespace orv
