#pragma once
// Classes by object (not owned); an absent object reads as the root class of all objects.

#include "core/objet/MetaClasse.h"
#include "values/conteneurs/Association.h"

namespace orv {

class TAssociationObjetClasse : public TEMPLATE_ASSOC<TObject*, TClasse, OrdreAdresse<TObject*>, OrdreAdresse<TClasse>>
{
public:
    TAssociationObjetClasse()
        : TEMPLATE_ASSOC(MetaClasseDe<TObject>(), true, false, false)
    {
    }
};

#if ORV_INSTANCES_CONTENEURS_UNIQUES
// Instantiated once, in InstancesConteneurs.cpp.
extern template class TEMPLATE_ASSOC<TObject*, TClasse, OrdreAdresse<TObject*>, OrdreAdresse<TClasse>>;
#endif

} // namespace orv
