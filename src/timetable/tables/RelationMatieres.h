#pragma once
// Subject incompatibilities: the pair (A, B) says subject B may not be taught with subject A.
// The service that declares them keeps the relation symmetric; (A, A) is allowed.

#include "data/xi/XiClientServeurType.h"

#include <vector>

namespace orv {

class TXiMatiere;

struct TypeRelationMatieres
{
    uint32_t Ident = 0;
    uint32_t NumeroMatiere1 = 0;
    uint32_t NumeroMatiere2 = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeRelationMatieres, TXiClientServeur_>;
extern template class TXiClientServeur<TypeRelationMatieres>;
class TXiRelationMatieres_Base : public TXiClientServeur<TypeRelationMatieres>
{
public:
    ORV_TABLE_XI(TXiRelationMatieres_Base, TXiClientServeur<TypeRelationMatieres>)

    explicit TXiRelationMatieres_Base(TXiMatiere* ATableMatiere) : FTableMatiere(ATableMatiere) {}

    // Both subjects are required.
    void InitialiserReferencement() override;

    // The pair's article, 0 when none.
    uint32_t NumeroArticleDeMatiere1EtMatiere2(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2);
    std::vector<uint32_t> NumerosArticlesDeMatiere1Numero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeMatiere2Numero(uint32_t ANumero);
    std::vector<uint32_t> NumerosMatiere2sDeMatiere1Numero(uint32_t ANumero);
    std::vector<uint32_t> NumerosMatiere1sDeMatiere2Numero(uint32_t ANumero);

    TIndexComparaison<TypeRelationMatieres>* IndexParMatiere1EtMatiere2() const { return FIndexParMatiere1EtMatiere2; }
    TIndexComparaison<TypeRelationMatieres>* IndexParMatiere2EtMatiere1() const { return FIndexParMatiere2EtMatiere1; }

protected:
    TXiMatiere* FTableMatiere;
    TIndexComparaison<TypeRelationMatieres>* FIndexParMatiere1EtMatiere2 =
        CreerIndex(true, {QStringLiteral("NumeroMatiere1"), QStringLiteral("NumeroMatiere2")});
    TIndexComparaison<TypeRelationMatieres>* FIndexParMatiere2EtMatiere1 =
        CreerIndex(false, {QStringLiteral("NumeroMatiere2"), QStringLiteral("NumeroMatiere1")});
};

class TXiRelationMatieres : public TXiRelationMatieres_Base
{
public:
    ORV_TABLE_XI(TXiRelationMatieres, TXiRelationMatieres_Base)
    using TXiRelationMatieres_Base::TXiRelationMatieres_Base;

    // The subjects incompatible with the subject, ascending; the subject itself only when it is
    // declared incompatible with itself and has no maximum of hours a day. Empty for a missing
    // subject.
    std::vector<uint32_t> MatieresIncompatibles(uint32_t ANumero);
};

} // namespace orv
