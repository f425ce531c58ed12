/*
 * Fixes the association template to 32-bit unsigned keys and values, both in natural order, while
 * each instance chooses its default value and whether it keeps a reverse lookup by value.
 */
#pragma once
// Unsigned numbers by unsigned key.

#include "values/conteneurs/Association.h"

#include <cstdint>

namespace orv {

class TAssociationCardinalCardinal : public TEMPLATE_ASSOC<uint32_t, uint32_t, OrdreNaturel<uint32_t>, OrdreNaturel<uint32_t>>
{
public:
    TAssociationCardinalCardinal(uint32_t ADefaut, bool AAvecLookupInverse)
        : TEMPLATE_ASSOC(ADefaut, true, false, AAvecLookupInverse)
    {
    }
};

#if ORV_INSTANCES_CONTENEURS_UNIQUES
// Instantiated once, in InstancesConteneurs.cpp.
extern template class TEMPLATE_ASSOC<uint32_t, uint32_t, OrdreNaturel<uint32_t>, OrdreNaturel<uint32_t>>;
#endif

} // namespace orv
