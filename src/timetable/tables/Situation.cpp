/*
 * Describes the fields of a situation to the table layer and implements its two lookups, from
 * label to number through the unique index and from number to label through the article.
 */
#include "timetable/tables/Situation.h"

#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeSituation::TypeInfo()
{
    // Built on the first call and kept until the program ends, so the returned pointer stays valid
    // and is the same each time.
    static const TTypeInfo ti = ORV_RECORD(TypeSituation, 8, ORV_CHAMP(TypeSituation, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeSituation, Libelle, TypeInfoString()));
    return &ti;
}

uint32_t TXiSituation_Base::NumeroArticleDeLibelle(const QString& ALibelle)
{
    // Only the label is filled in, since it is the index's whole key.
    TypeSituation masque;
    masque.Libelle = ALibelle;
    return FIndexParLibelle->TrouverNumero(masque);
}

QString TXiSituation::GetLibelle(uint32_t ANumero) const
{
    TypeSituation a;
    // An unknown number, 0 included, gives an empty string rather than an exception.
    return TryGet(ANumero, a) ? a.Libelle : QString();
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeSituation, TXiClientServeur_>;
template class TXiClientServeur<TypeSituation>;
ORV_TABLE_XI_DEFINIE(TXiSituation_Base, TXiClientServeur<TypeSituation>)
ORV_TABLE_XI_DEFINIE(TXiSituation, TXiSituation_Base)

} // namespace orv
