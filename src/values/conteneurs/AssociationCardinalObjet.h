#pragma once
// Objects by unsigned key (article numbers); an owning association (ATientObjets) frees the
// objects it drops.

#include "values/conteneurs/Association.h"

#include <cstdint>

namespace orv {

class TAssociationCardinalObjet : public TEMPLATE_ASSOC<uint32_t, TObject*, OrdreNaturel<uint32_t>, OrdreAdresse<TObject*>>
{
public:
    TAssociationCardinalObjet(bool ATientObjets, bool ALookupInverse)
        : TEMPLATE_ASSOC(nullptr, true, ATientObjets, ALookupInverse)
    {
    }
};

#if ORV_INSTANCES_CONTENEURS_UNIQUES
// Instantiated once, in InstancesConteneurs.cpp.
extern template class TEMPLATE_ASSOC<uint32_t, TObject*, OrdreNaturel<uint32_t>, OrdreAdresse<TObject*>>;
#endif

} // namespace orv
