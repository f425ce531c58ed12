#pragma once
// Unsigned numbers by string key (ordinal, case-sensitive).

#include "values/conteneurs/Association.h"

#include <QString>

#include <cstdint>

namespace orv {

class TAssociationStringCardinal : public TEMPLATE_ASSOC<QString, uint32_t, OrdreChaine, OrdreNaturel<uint32_t>>
{
public:
    TAssociationStringCardinal(uint32_t ADefaut, bool AAvecLookupInverse)
        : TEMPLATE_ASSOC(ADefaut, true, false, AAvecLookupInverse)
    {
    }
};

#if ORV_INSTANCES_CONTENEURS_UNIQUES
// Instantiated once, in InstancesConteneurs.cpp.
extern template class TEMPLATE_ASSOC<QString, uint32_t, OrdreChaine, OrdreNaturel<uint32_t>>;
#endif

} // namespace orv
