#pragma once
// Lists of 32-bit signed integers, sorted ascending by default.

#include "values/conteneurs/Liste.h"

#include <cstdint>

namespace orv {

using ListeInteger = TEMPLATE_LISTE<int32_t>;

// Instantiated once, in InstancesConteneurs.cpp.
extern template class TEMPLATE_LISTE<int32_t>;

} // namespace orv
