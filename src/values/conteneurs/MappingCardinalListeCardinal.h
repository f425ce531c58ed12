#pragma once
// Mappings from unsigned keys to lists of unsigned integers (the empty list for an absent key).

#include "values/conteneurs/ListeCardinal.h"
#include "values/conteneurs/Mapping.h"

#include <cstdint>

namespace orv {

using MappingCardinalListeCardinal =
    TEMPLATE_MAPPING<uint32_t, ListeCardinal, OrdreNaturel<uint32_t>, OrdreConteneur<ListeCardinal>>;

#if ORV_INSTANCES_CONTENEURS_UNIQUES
// Instantiated once, in InstancesConteneurs.cpp.
extern template class TEMPLATE_MAPPING<uint32_t, ListeCardinal, OrdreNaturel<uint32_t>, OrdreConteneur<ListeCardinal>>;
#endif

} // namespace orv
