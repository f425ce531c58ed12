#pragma once
// Sorted sets of uint32_t values (numeric order).

#include "values/conteneurs/Ensemble.h"

#include <cstdint>

namespace orv {

using EnsembleCardinal = TEMPLATE_ENSEMBLE<uint32_t>;

#if ORV_INSTANCES_CONTENEURS_UNIQUES
// Instantiated once, in InstancesConteneurs.cpp.
extern template class TEMPLATE_ENSEMBLE<uint32_t>;
#endif

} // namespace orv
