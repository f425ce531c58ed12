#pragma once
// Sorted sets of double values (date-times as days since 30/12/1899, compared as floats).

#include "values/conteneurs/Ensemble.h"

#include <cstdint>

namespace orv {

using EnsembleDateTime = TEMPLATE_ENSEMBLE<double>;

#if ORV_INSTANCES_CONTENEURS_UNIQUES
// Instantiated once, in InstancesConteneurs.cpp.
extern template class TEMPLATE_ENSEMBLE<double>;
#endif

} // namespace orv
