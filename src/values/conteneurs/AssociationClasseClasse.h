#pragma once
// Classes by class; an absent class reads as the root class of all objects.

#include "core/objet/MetaClasse.h"
#include "values/conteneurs/Association.h"

namespace orv {

class TAssociationClasseClasse : public TEMPLATE_ASSOC<TClasse, TClasse, OrdreAdresse<TClasse>, OrdreAdresse<TClasse>>
{
public:
    TAssociationClasseClasse()
        : TEMPLATE_ASSOC(MetaClasseDe<TObject>(), true, false, false)
    {
    }
};

#if ORV_INSTANCES_CONTENEURS_UNIQUES
// Instantiated once, in InstancesConteneurs.cpp.
extern template class TEMPLATE_ASSOC<TClasse, TClasse, OrdreAdresse<TClasse>, OrdreAdresse<TClasse>>;
#endif

} // namespace orv
