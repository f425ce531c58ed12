/*
 * Describes the profession record and converts between a profession's label and its article
 * number, using the unique label index one way and a direct read of the article the other way.
 */
#include "domain/referentiel/Profession.h"

#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeProfession::TypeInfo()
{
    // A local static, built once on the first call; later calls return the same address.
    static const TTypeInfo ti = ORV_RECORD(TypeProfession, 8, ORV_CHAMP(TypeProfession, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeProfession, Libelle, TypeInfoString()));
    return &ti;
}

uint32_t TXiProfession_Base::NumeroArticleDeLibelle(const QString& ALibelle)
{
    TypeProfession masque;
    masque.Libelle = ALibelle;
    return FIndexParLibelle->TrouverNumero(masque);
}

QString TXiProfession::GetLibelle(uint32_t ANumero) const
{
    TypeProfession a;
    // The record is used only if the read succeeded, so an unknown number cannot pass for a real
    // label.
    return TryGet(ANumero, a) ? a.Libelle : QString();
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeProfession, TXiClientServeur_>;
template class TXiClientServeur<TypeProfession>;
ORV_TABLE_XI_DEFINIE(TXiProfession_Base, TXiClientServeur<TypeProfession>)
ORV_TABLE_XI_DEFINIE(TXiProfession, TXiProfession_Base)

} // namespace orv
