#pragma once
// Mappings from 64-bit signed keys to lists of signed integers (the empty list when absent).

#include "values/conteneurs/ListeInteger.h"
#include "values/conteneurs/Mapping.h"

#include <cstdint>

namespace orv {

using MappingInt64ListeInteger =
    TEMPLATE_MAPPING<int64_t, ListeInteger, OrdreNaturel<int64_t>, OrdreConteneur<ListeInteger>>;

#if ORV_INSTANCES_CONTENEURS_UNIQUES
// Instantiated once, in InstancesConteneurs.cpp.
extern template class TEMPLATE_MAPPING<int64_t, ListeInteger, OrdreNaturel<int64_t>, OrdreConteneur<ListeInteger>>;
#endif

} // namespace orv
