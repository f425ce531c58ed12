/*
 * Builds the field descriptors of the cursus and module records and compiles, once, the templates
 * on which both tables rest.
 */
#include "domain/cursus/Cursus.h"

#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeCursus::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeCursus, 16, ORV_CHAMP(TypeCursus, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeCursus, Libelle, TypeInfoString()),
                                           ORV_CHAMP(TypeCursus, Code, TypeInfoString()),
                                           ORV_CHAMP(TypeCursus, Proprietaire, TypeInfoCardinal()));
    return &ti;
}

// Both records must keep the members Libelle, Code and Proprietaire under the same names, because
// the shared template TXiTableElementCursus fills them in its search masks.
const TTypeInfo* TypeModule::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeModule, 16, ORV_CHAMP(TypeModule, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeModule, Libelle, TypeInfoString()),
                                           ORV_CHAMP(TypeModule, Code, TypeInfoString()),
                                           ORV_CHAMP(TypeModule, Proprietaire, TypeInfoCardinal()));
    return &ti;
}

// The header declares these instances extern, so other units count on finding them here at link
// time.
template class TOperationsTypeesXi<TypeCursus, TXiClientServeur_>;
template class TXiClientServeur<TypeCursus>;
template class TOperationsTypeesXi<TypeModule, TXiClientServeur_>;
template class TXiClientServeur<TypeModule>;
// Instantiating this template does not explicitly instantiate the members of its base, hence the
// separate lines above for TXiClientServeur.
template class TXiTableElementCursus<TypeCursus>;
template class TXiTableElementCursus<TypeModule>;

// The meta-classes of the tables above, made here once.
ORV_TABLE_XI_DEFINIE(TXiCursus_Base, TXiTableElementCursus<TypeCursus>)
ORV_TABLE_XI_DEFINIE(TXiCursus, TXiCursus_Base)
ORV_TABLE_XI_DEFINIE(TXiModule_Base, TXiTableElementCursus<TypeModule>)
ORV_TABLE_XI_DEFINIE(TXiModule, TXiModule_Base)

} // namespace orv
