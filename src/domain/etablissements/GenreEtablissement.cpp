/*
 * Describes the record of a kind of establishment, looks kinds up by label and protects the empty
 * kind. The label lookup goes through the label index. The two permission checks compare a number
 * with FNumeroArticleVide, which Vider resets so that a refilled table does not protect a stale
 * number.
 */
#include "domain/etablissements/GenreEtablissement.h"

#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeGenreEtablissement::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeGenreEtablissement, 56, ORV_CHAMP(TypeGenreEtablissement, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeGenreEtablissement, Libelle, TypeInfoChaineCourte<25>()));
    return &ti;
}

uint32_t TXiGenreEtablissement_Base::NumeroArticleDeLibelle(const TypeChaineCourte<25>& ALibelle)
{
    TypeGenreEtablissement masque;
    masque.Libelle = ALibelle;
    return FIndexParLibelle->TrouverNumero(masque);
}

void TXiGenreEtablissement::Vider()
{
    TXiGenreEtablissement_Base::Vider();
    FNumeroArticleVide = 0;
}

bool TXiGenreEtablissement::EstModifiable(uint32_t ANumero)
{
    // With FNumeroArticleVide at 3, article 3 is refused and 4 accepted; at 0 the first test
    // accepts every number.
    return FNumeroArticleVide == 0 || ANumero != FNumeroArticleVide;
}

bool TXiGenreEtablissement::EstSupprimable(uint32_t ANumero)
{
    return FNumeroArticleVide == 0 || ANumero != FNumeroArticleVide;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeGenreEtablissement, TXiClientServeur_>;
template class TXiClientServeur<TypeGenreEtablissement>;
ORV_TABLE_XI_DEFINIE(TXiGenreEtablissement_Base, TXiClientServeur<TypeGenreEtablissement>)
ORV_TABLE_XI_DEFINIE(TXiGenreEtablissement, TXiGenreEtablissement_Base)

} // namespace orv
