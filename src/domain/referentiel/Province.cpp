/*
 * Describes the province record, converts between name and number, and fills a pick list from the
 * name index. Each line of the list carries the article number, so a choice leads back to its
 * province without a search by text.
 */
#include "domain/referentiel/Province.h"

#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeProvince::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeProvince, 8, ORV_CHAMP(TypeProvince, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeProvince, Nom, TypeInfoString()));
    return &ti;
}

uint32_t TXiProvince_Base::NumeroArticleDeNom(const QString& ANom)
{
    TypeProvince masque;
    masque.Nom = ANom;
    return FIndexParNom->TrouverNumero(masque);
}

QString TXiProvince::GetNom(uint32_t ANumero) const
{
    TypeProvince p;
    return TryGet(ANumero, p) ? p.Nom : QString();
}

void TXiProvince::RemplirProvinces(TListeChoix& AStrings)
{
    AStrings.clear();
    // Added before the loop, so the list has this line even when the table is empty.
    AStrings.append(TLigneListeChoix{QString(), 0});
    TypeProvince p;
    // Walking the name index gives the sorted order without a separate sort; the number comes from
    // the iterator's current position.
    for (auto it = FIndexParNom->FromStart(); it.LireSuivant(p);)
        AStrings.append(TLigneListeChoix{p.Nom, it.FSearch.FNumero});
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeProvince, TXiClientServeur_>;
template class TXiClientServeur<TypeProvince>;
ORV_TABLE_XI_DEFINIE(TXiProvince_Base, TXiClientServeur<TypeProvince>)
ORV_TABLE_XI_DEFINIE(TXiProvince, TXiProvince_Base)

} // namespace orv
