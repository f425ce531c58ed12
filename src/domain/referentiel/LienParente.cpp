/*
 * Describes the kinship-link record field by field and gives its table two opposite lookups: label
 * to article number through the unique label index, and article number to label by reading the
 * article itself.
 */
#include "domain/referentiel/LienParente.h"

#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeLienParente::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeLienParente, 8, ORV_CHAMP(TypeLienParente, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeLienParente, Libelle, TypeInfoString()));
    return &ti;
}

uint32_t TXiLienParente_Base::NumeroArticleDeLibelle(const QString& ALibelle)
{
    TypeLienParente masque;
    // The index compares Libelle alone, so Ident can keep its default of 0 in this search record.
    masque.Libelle = ALibelle;
    return FIndexParLibelle->TrouverNumero(masque);
}

QString TXiLienParente::GetLibelle(uint32_t ANumero) const
{
    TypeLienParente a;
    // A failed read gives an empty string instead of an exception.
    return TryGet(ANumero, a) ? a.Libelle : QString();
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeLienParente, TXiClientServeur_>;
template class TXiClientServeur<TypeLienParente>;
ORV_TABLE_XI_DEFINIE(TXiLienParente_Base, TXiClientServeur<TypeLienParente>)
ORV_TABLE_XI_DEFINIE(TXiLienParente, TXiLienParente_Base)

} // namespace orv
