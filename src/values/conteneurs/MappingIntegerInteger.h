#pragma once
// Mappings from int32_t keys to int32_t values (numeric orders; 0 for an absent key).

#include "values/conteneurs/Mapping.h"

#include <cstdint>

namespace orv {

using MappingIntegerInteger = TEMPLATE_MAPPING<int32_t, int32_t>;

#if ORV_INSTANCES_CONTENEURS_UNIQUES
// Instantiated once, in InstancesConteneurs.cpp.
extern template class TEMPLATE_MAPPING<int32_t, int32_t>;
#endif

} // namespace orv
