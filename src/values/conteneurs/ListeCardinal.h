#pragma once
// Lists of 32-bit unsigned integers (article numbers), sorted ascending by default.

#include "values/conteneurs/Liste.h"

#include <cstdint>

namespace orv {

using ListeCardinal = TEMPLATE_LISTE<uint32_t>;

#if ORV_INSTANCES_CONTENEURS_UNIQUES
// Instantiated once, in InstancesConteneurs.cpp.
extern template class TEMPLATE_LISTE<uint32_t>;
#endif

} // namespace orv
