/*
 * Holds the declared users base in a function-local static; the getter lends a raw pointer that
 * adds no reference, so callers should not keep it across a redeclaration.
 */
#include "storage/utilisateurs/TablesUtilisateursOrigine.h"

namespace orv {

namespace {

IPtr<ITablesUtilisateursOrigine>& TablesOrigine()
{
    static IPtr<ITablesUtilisateursOrigine> tables;
    return tables;
}

} // namespace

ITablesUtilisateursOrigine* TablesUtilisateursOrigine()
{
    return TablesOrigine().get();
}

void DefinirTablesUtilisateursOrigine(const IPtr<ITablesUtilisateursOrigine>& ATables)
{
    TablesOrigine() = ATables;
}

} // namespace orv
