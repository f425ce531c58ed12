#include "domain/matieres/MemoCours.h"

#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeMemoCours::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeMemoCours, 8, ORV_CHAMP(TypeMemoCours, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeMemoCours, Texte, TypeInfoString()));
    return &ti;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeMemoCours, TXiClientServeur_>;
template class TXiClientServeur<TypeMemoCours>;
ORV_TABLE_XI_DEFINIE(TXiMemoCours_Base, TXiClientServeur<TypeMemoCours>)
ORV_TABLE_XI_DEFINIE(TXiMemoCours, TXiMemoCours_Base)

} // namespace orv
