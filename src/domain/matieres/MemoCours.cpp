#include "domain/matieres/MemoCours.h"

#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeMemoCours::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeMemoCours, 8, ORV_CHAMP(TypeMemoCours, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeMemoCours, Texte, TypeInfoString()));
    return &ti;
}

} // namespace orv
