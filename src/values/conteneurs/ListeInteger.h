#pragma once
// Lists of 32-bit signed integers, sorted ascending by default.

#include "values/conteneurs/Liste.h"

#include <cstdint>

namespace orv {

using ListeInteger = TEMPLATE_LISTE<int32_t>;

#if ORV_INSTANCES_CONTENEURS_UNIQUES
// Instantiated once, in InstancesConteneurs.cpp.
extern template class TEMPLATE_LISTE<int32_t>;
#endif

} // namespace orv
