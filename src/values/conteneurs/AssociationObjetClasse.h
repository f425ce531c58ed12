#pragma once
// Classes by object (not owned); an absent object reads as the root class of all objects.

#include "values/conteneurs/Association.h"
#include "values/conteneurs/ReferenceClasse.h"

namespace orv {

class TAssociationObjetClasse : public TEMPLATE_ASSOC<TObject*, TypeReferenceClasse, OrdreAdresse<TObject*>, OrdreAdresse<TypeReferenceClasse>>
{
public:
    TAssociationObjetClasse()
        : TEMPLATE_ASSOC(ClasseRacine(), true, false, false)
    {
    }
};

} // namespace orv
