#pragma once
// Weightings: a coefficient in 36,000ths applied to the duration of a course when teaching
// services are computed (36000 is a coefficient of 1). Two weightings never share a value; the
// default weighting (36000) can be neither modified nor deleted.

#include "data/xi/XiClientServeurType.h"

namespace orv {

// The value of a coefficient of 1.
inline constexpr uint32_t ValeurPonderationUnite = 36000;

struct TypePonderation
{
    uint32_t Ident = 0;
    uint32_t Valeur = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypePonderation, TXiClientServeur_>;
extern template class TXiClientServeur<TypePonderation>;
class TXiPonderation_Base : public TXiClientServeur<TypePonderation>
{
public:
    ORV_TABLE_XI(TXiPonderation_Base, TXiClientServeur<TypePonderation>)

    // The weighting of that value, 0 when none.
    uint32_t NumeroArticleDePONParValeur(uint32_t AValeur);

    TIndexComparaison<TypePonderation>* FIndexParPONParValeur = CreerIndex(true, {QStringLiteral("Valeur")});
};

class TXiPonderation : public TXiPonderation_Base
{
public:
    ORV_TABLE_XI(TXiPonderation, TXiPonderation_Base)

    // A coefficient of 1.
    void InitialiserArticle(TypePonderation& AArticle) override;
    // False for the default weighting.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;
    // Empties the table and forgets the default weighting.
    void Vider() override;

    // The default weighting, set when the base is created or read; 0 while unknown.
    uint32_t FNumeroArticleDefaut = 0;
};

} // namespace orv
