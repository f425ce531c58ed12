#pragma once
// Mappings from uint32_t keys to uint32_t values (numeric orders; 0 for an absent key).

#include "values/conteneurs/Mapping.h"

#include <cstdint>

namespace orv {

using MappingCardinalCardinal = TEMPLATE_MAPPING<uint32_t, uint32_t>;

#if ORV_INSTANCES_CONTENEURS_UNIQUES
// Instantiated once, in InstancesConteneurs.cpp.
extern template class TEMPLATE_MAPPING<uint32_t, uint32_t>;
#endif

} // namespace orv
