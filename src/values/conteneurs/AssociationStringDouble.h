#pragma once
// Floats by string key (ordinal, case-sensitive).

#include "values/conteneurs/Association.h"

#include <QString>

namespace orv {

class TAssociationStringDouble : public TEMPLATE_ASSOC<QString, double, OrdreChaine, OrdreNaturel<double>>
{
public:
    TAssociationStringDouble(double ADefaut, bool AAvecLookupInverse)
        : TEMPLATE_ASSOC(ADefaut, true, false, AAvecLookupInverse)
    {
    }
};

#if ORV_INSTANCES_CONTENEURS_UNIQUES
// Instantiated once, in InstancesConteneurs.cpp.
extern template class TEMPLATE_ASSOC<QString, double, OrdreChaine, OrdreNaturel<double>>;
#endif

} // namespace orv
