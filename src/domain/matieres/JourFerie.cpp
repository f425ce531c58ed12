/*
 * Describes the holiday record's fields and finds a holiday by its start through a mask record
 * searched in an index.
 */
#include "domain/matieres/JourFerie.h"

#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeJourFerie::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeJourFerie, 20, ORV_CHAMP(TypeJourFerie, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeJourFerie, DateDebut, TypeInfoTDateTime()),
                                           ORV_CHAMP(TypeJourFerie, DateFin, TypeInfoTDateTime()));
    return &ti;
}

// The match is on the exact start, not on the range: a date inside a holiday but after its first
// day finds nothing through this method. The index is unique, so there is at most one answer.
uint32_t TXiJourFerie_Base::NumeroArticleDeDateDebut(const TDateTime& ADateDebut)
{
    TypeJourFerie masque;
    masque.DateDebut = ADateDebut;
    return FIndexParDateDebut->TrouverNumero(masque);
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeJourFerie, TXiClientServeur_>;
template class TXiClientServeur<TypeJourFerie>;
ORV_TABLE_XI_DEFINIE(TXiJourFerie_Base, TXiClientServeur<TypeJourFerie>)
ORV_TABLE_XI_DEFINIE(TXiJourFerie, TXiJourFerie_Base)

} // namespace orv
