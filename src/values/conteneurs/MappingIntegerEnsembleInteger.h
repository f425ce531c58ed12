#pragma once
// Mappings from signed keys to sorted sets of signed integers (the empty set for an absent key).

#include "values/conteneurs/EnsembleInteger.h"
#include "values/conteneurs/Mapping.h"

#include <cstdint>

namespace orv {

using MappingIntegerEnsembleInteger =
    TEMPLATE_MAPPING<int32_t, EnsembleInteger, OrdreNaturel<int32_t>, OrdreConteneur<EnsembleInteger>>;

#if ORV_INSTANCES_CONTENEURS_UNIQUES
// Instantiated once, in InstancesConteneurs.cpp.
extern template class TEMPLATE_MAPPING<int32_t, EnsembleInteger, OrdreNaturel<int32_t>, OrdreConteneur<EnsembleInteger>>;
#endif

} // namespace orv
