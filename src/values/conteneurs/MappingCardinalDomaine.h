#pragma once
// Mappings from unsigned keys to week sets (the empty set for an absent key). Week sets have no
// usable value order: such a mapping is used without reverse lookup.

#include "values/conteneurs/Mapping.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

using MappingCardinalDomaine =
    TEMPLATE_MAPPING<uint32_t, TypeDomaine, OrdreNaturel<uint32_t>, OrdreSansValeur<TypeDomaine>>;

#if ORV_INSTANCES_CONTENEURS_UNIQUES
// Instantiated once, in InstancesConteneurs.cpp.
extern template class TEMPLATE_MAPPING<uint32_t, TypeDomaine, OrdreNaturel<uint32_t>, OrdreSansValeur<TypeDomaine>>;
#endif

} // namespace orv
