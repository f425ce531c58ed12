#pragma once
// Every typed array class, and their declaration in the registry.

#include "values/types/ArrayOfBooleen.h"
#include "values/types/ArrayOfCardinal.h"
#include "values/types/ArrayOfClass.h"
#include "values/types/ArrayOfDomaine.h"
#include "values/types/ArrayOfInt64.h"
#include "values/types/ArrayOfInteger.h"
#include "values/types/ArrayOfObject.h"
#include "values/types/ArrayOfString.h"

namespace orv {

void DeclarerClassesArrays();

} // namespace orv
