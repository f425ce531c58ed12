#pragma once
// The whole family of typed parameters, and their declaration in the registry.

#include "values/types/ParametreBooleen.h"
#include "values/types/ParametreCardinal.h"
#include "values/types/ParametreClass.h"
#include "values/types/ParametreDateTime.h"
#include "values/types/ParametreDomaine.h"
#include "values/types/ParametreDuree.h"
#include "values/types/ParametreInt64.h"
#include "values/types/ParametreInteger.h"
#include "values/types/ParametreInterface.h"
#include "values/types/ParametreObject.h"
#include "values/types/ParametreReal.h"
#include "values/types/ParametreSingle.h"
#include "values/types/ParametreString.h"

namespace orv {

// Declares the thirteen parameter classes (entries, instantiators, links to their types).
void DeclarerClassesParametres();

} // namespace orv
