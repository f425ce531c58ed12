/*
 * Declares the thirteen typed parameter classes in the registry, after which they can be created
 * from a type name; a class declared earlier for the same type keeps it, so the order of
 * declaration can matter.
 */
#include "values/types/Parametres.h"

namespace orv {

void DeclarerClassesParametres()
{
    TParametreBooleen::DeclarerMetaInfoClasse();
    TParametreCardinal::DeclarerMetaInfoClasse();
    TParametreInteger::DeclarerMetaInfoClasse();
    TParametreInt64::DeclarerMetaInfoClasse();
    TParametreSingle::DeclarerMetaInfoClasse();
    TParametreReal::DeclarerMetaInfoClasse();
    TParametreDateTime::DeclarerMetaInfoClasse();
    TParametreString::DeclarerMetaInfoClasse();
    TParametreClass::DeclarerMetaInfoClasse();
    TParametreInterface::DeclarerMetaInfoClasse();
    TParametreObject::DeclarerMetaInfoClasse();
    TParametreDomaine::DeclarerMetaInfoClasse();
    TParametreDuree::DeclarerMetaInfoClasse();
}

} // namespace orv
