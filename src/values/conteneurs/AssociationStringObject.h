#pragma once
// Objects by string key (ordinal, case-sensitive); values ordered by address. An owning
// association frees the objects it drops.

#include "values/conteneurs/Association.h"

#include <QString>

namespace orv {

class TAssociationStringObject : public TEMPLATE_ASSOC<QString, TObject*, OrdreChaine, OrdreAdresse<TObject*>>
{
public:
    TAssociationStringObject(bool ALibererValeurs, bool AAvecLookupInverse)
        : TEMPLATE_ASSOC(nullptr, true, ALibererValeurs, AAvecLookupInverse)
    {
    }
};

#if ORV_INSTANCES_CONTENEURS_UNIQUES
// Instantiated once, in InstancesConteneurs.cpp.
extern template class TEMPLATE_ASSOC<QString, TObject*, OrdreChaine, OrdreAdresse<TObject*>>;
#endif

} // namespace orv
