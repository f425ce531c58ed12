/*
 * Stores ordered pairs of subjects and answers from either side through two indexes, one starting
 * with the first subject and the other with the second. Lookups fill a mask article, get article
 * numbers from an index, then read the articles to obtain the partner subjects.
 * MatieresIncompatibles reads only pairs whose first subject is the one asked for, so a pair
 * stored one way round is not seen from its second subject.
 */
#include "timetable/tables/RelationMatieres.h"

#include "domain/matieres/Matiere.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeRelationMatieres::TypeInfo()
{
    // The field names given here are the ones that the references and indexes name as strings, so
    // a rename must be made in all of them.
    static const TTypeInfo ti =
        ORV_RECORD(TypeRelationMatieres, 12, ORV_CHAMP(TypeRelationMatieres, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeRelationMatieres, NumeroMatiere1, TypeInfoCardinal()),
                   ORV_CHAMP(TypeRelationMatieres, NumeroMatiere2, TypeInfoCardinal()));
    return &ti;
}

void TXiRelationMatieres_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeRelationMatieres>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("NumeroMatiere1"), FTableMatiere, false);
    DeclarerReference(QStringLiteral("NumeroMatiere2"), FTableMatiere, false);
}

uint32_t TXiRelationMatieres_Base::NumeroArticleDeMatiere1EtMatiere2(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2)
{
    TypeRelationMatieres masque;
    masque.NumeroMatiere1 = ANumeroMatiere1;
    masque.NumeroMatiere2 = ANumeroMatiere2;
    return FIndexParMatiere1EtMatiere2->TrouverNumero(masque);
}

std::vector<uint32_t> TXiRelationMatieres_Base::NumerosArticlesDeMatiere1Numero(uint32_t ANumero)
{
    TypeRelationMatieres masque;
    masque.NumeroMatiere1 = ANumero;
    // The 1 limits the comparison to the first index field; NumeroMatiere2, left at 0 in the mask,
    // plays no part.
    return FIndexParMatiere1EtMatiere2->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationMatieres_Base::NumerosArticlesDeMatiere2Numero(uint32_t ANumero)
{
    TypeRelationMatieres masque;
    masque.NumeroMatiere2 = ANumero;
    // The known field must lead the index, hence the reversed one here.
    return FIndexParMatiere2EtMatiere1->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationMatieres_Base::NumerosMatiere2sDeMatiere1Numero(uint32_t ANumero)
{
    std::vector<uint32_t> r;
    TypeRelationMatieres a;
    // Keeps the index order, so partners come out ascending; an article that cannot be read is
    // skipped.
    for (uint32_t n : NumerosArticlesDeMatiere1Numero(ANumero))
        if (TryGet(n, a))
            r.push_back(a.NumeroMatiere2);
    return r;
}

std::vector<uint32_t> TXiRelationMatieres_Base::NumerosMatiere1sDeMatiere2Numero(uint32_t ANumero)
{
    std::vector<uint32_t> r;
    TypeRelationMatieres a;
    for (uint32_t n : NumerosArticlesDeMatiere2Numero(ANumero))
        if (TryGet(n, a))
            r.push_back(a.NumeroMatiere1);
    return r;
}

std::vector<uint32_t> TXiRelationMatieres::MatieresIncompatibles(uint32_t ANumero)
{
    std::vector<uint32_t> r;
    TypeMatiere matiere;
    if (!FTableMatiere->TryGet(ANumero, matiere))
        return r;
    const bool avecMaximumJour = matiere.MaxHeuresJour != 0;
    // Only the pair of the subject with itself can be dropped: with a maximum of 2 hours it goes,
    // with 0 it stays.
    for (uint32_t m : NumerosMatiere2sDeMatiere1Numero(ANumero))
        if (!(avecMaximumJour && m == ANumero))
            r.push_back(m);
    return r;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeRelationMatieres, TXiClientServeur_>;
// Matches the extern template declarations of the header, which stop other units from
// instantiating these classes; without it linking would fail.
template class TXiClientServeur<TypeRelationMatieres>;
ORV_TABLE_XI_DEFINIE(TXiRelationMatieres_Base, TXiClientServeur<TypeRelationMatieres>)
ORV_TABLE_XI_DEFINIE(TXiRelationMatieres, TXiRelationMatieres_Base)

} // namespace orv
