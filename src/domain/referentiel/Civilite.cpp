/*
 * Describes the civility record, finds a civility by name through its index and protects the empty
 * civility. The protection rests on one remembered number, FNumeroArticleVide, where 0 means not
 * known yet.
 */
#include "domain/referentiel/Civilite.h"

#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeCivilite::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeCivilite, 16, ORV_CHAMP(TypeCivilite, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeCivilite, Nom, TypeInfoChaineCourte<5>()));
    return &ti;
}

uint32_t TXiCivilite_Base::NumeroArticleDeNom(const TypeChaineCourte<5>& ANom)
{
    TypeCivilite masque;
    masque.Nom = ANom;
    return FIndexParNom->TrouverNumero(masque);
}

void TXiCivilite::Vider()
{
    TXiCivilite_Base::Vider();
    // A number kept after emptying could later protect whichever civility receives it.
    FNumeroArticleVide = 0;
}

bool TXiCivilite::EstModifiable(uint32_t ANumero)
{
    // While the empty civility is unknown nothing is protected, number 0 included, which the
    // second comparison alone would refuse. With 3 remembered, 3 gives false and 4 gives true.
    return FNumeroArticleVide == 0 || ANumero != FNumeroArticleVide;
}

bool TXiCivilite::EstSupprimable(uint32_t ANumero)
{
    return FNumeroArticleVide == 0 || ANumero != FNumeroArticleVide;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeCivilite, TXiClientServeur_>;
template class TXiClientServeur<TypeCivilite>;
ORV_TABLE_XI_DEFINIE(TXiCivilite_Base, TXiClientServeur<TypeCivilite>)
ORV_TABLE_XI_DEFINIE(TXiCivilite, TXiCivilite_Base)

} // namespace orv
