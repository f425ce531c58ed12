/*
 * Describes the weighting record, finds a weighting by its value and shields the default one from
 * change. The shield rests on FNumeroArticleDefaut alone: EstModifiable compares against it,
 * EstSupprimable follows the same answer, and Vider resets it with the rows.
 */
#include "domain/matieres/Ponderation.h"

#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypePonderation::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypePonderation, 8, ORV_CHAMP(TypePonderation, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypePonderation, Valeur, TypeInfoCardinal()));
    return &ti;
}

uint32_t TXiPonderation_Base::NumeroArticleDePONParValeur(uint32_t AValeur)
{
    TypePonderation masque;
    masque.Valeur = AValeur;
    return FIndexParPONParValeur->TrouverNumero(masque);
}

void TXiPonderation::InitialiserArticle(TypePonderation& AArticle)
{
    TXiPonderation_Base::InitialiserArticle(AArticle);
    AArticle.Valeur = ValeurPonderationUnite;
}

bool TXiPonderation::EstModifiable(uint32_t ANumero)
{
    // While the default is unknown (0) every number passes. Once it is 5, say, 5 is refused and 6
    // still passes.
    return FNumeroArticleDefaut == 0 || ANumero != FNumeroArticleDefaut;
}

bool TXiPonderation::EstSupprimable(uint32_t ANumero)
{
    return EstModifiable(ANumero);
}

void TXiPonderation::Vider()
{
    TXiPonderation_Base::Vider();
    // A number kept after the emptying could protect an unrelated weighting created later under
    // it.
    FNumeroArticleDefaut = 0;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypePonderation, TXiClientServeur_>;
template class TXiClientServeur<TypePonderation>;
ORV_TABLE_XI_DEFINIE(TXiPonderation_Base, TXiClientServeur<TypePonderation>)
ORV_TABLE_XI_DEFINIE(TXiPonderation, TXiPonderation_Base)

} // namespace orv
