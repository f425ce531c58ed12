/*
 * Describes the place record, ties each place to its country and looks places up by label, by
 * country and by number. The two index searches fill a blank record with just the field their
 * index compares. The tie to the countries exists once InitialiserReferencement has run, so that
 * call comes before places are created.
 */
#include "domain/referentiel/Lieu.h"

#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeLieu::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeLieu, 12, ORV_CHAMP(TypeLieu, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeLieu, NumeroPays, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeLieu, Libelle, TypeInfoString()));
    return &ti;
}

void TXiLieu_Base::InitialiserReferencement()
{
    // The inherited set-up is kept; this override adds one reference to it.
    TXiClientServeur<TypeLieu>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("NumeroPays"), FTablePays, true);
}

uint32_t TXiLieu_Base::NumeroArticleDeLibelle(const QString& ALibelle)
{
    TypeLieu masque;
    masque.Libelle = ALibelle;
    return FIndexParLibelle->TrouverNumero(masque);
}

std::vector<uint32_t> TXiLieu_Base::NumerosArticlesDePaysNumero(uint32_t ANumero)
{
    TypeLieu masque;
    // Country 0 is an ordinary key here and gives the places without a country.
    masque.NumeroPays = ANumero;
    return FIndexParPays->TrouverNumeros(masque, 1);
}

QString TXiLieu::GetLibelle(uint32_t ANumeroLieu) const
{
    TypeLieu l;
    return TryGet(ANumeroLieu, l) ? l.Libelle : QString();
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeLieu, TXiClientServeur_>;
template class TXiClientServeur<TypeLieu>;
ORV_TABLE_XI_DEFINIE(TXiLieu_Base, TXiClientServeur<TypeLieu>)
ORV_TABLE_XI_DEFINIE(TXiLieu, TXiLieu_Base)

} // namespace orv
