#pragma once
// Classes by class; an absent class reads as the root class of all objects.

#include "values/conteneurs/Association.h"
#include "values/conteneurs/ReferenceClasse.h"

namespace orv {

class TAssociationClasseClasse : public TEMPLATE_ASSOC<TypeReferenceClasse, TypeReferenceClasse, OrdreAdresse<TypeReferenceClasse>, OrdreAdresse<TypeReferenceClasse>>
{
public:
    TAssociationClasseClasse()
        : TEMPLATE_ASSOC(ClasseRacine(), true, false, false)
    {
    }
};

} // namespace orv
