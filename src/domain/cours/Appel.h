#pragma once
// Calls: the article exists when the roll call of a course was taken in a week. A course has
// at most one call a week.

#include "data/xi/XiClientServeurType.h"

#include <vector>

namespace orv {

class TXiCours;

struct TypeAppel
{
    uint32_t Ident = 0;
    uint32_t NumeroCours = 0;
    uint32_t Semaine = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeAppel, TXiClientServeur_>;
extern template class TXiClientServeur<TypeAppel>;
class TXiAppel_Base : public TXiClientServeur<TypeAppel>
{
public:
    ORV_TABLE_XI(TXiAppel_Base, TXiClientServeur<TypeAppel>)

    explicit TXiAppel_Base(TXiCours* ATableCours) : FTableCours(ATableCours) {}

    // NumeroCours refers to the courses, 0 not allowed.
    void InitialiserReferencement() override;

    // The call of that course in that week, 0 when it was not made.
    uint32_t NumeroArticleDeCoursEtSemaine(uint32_t ANumeroCours, uint32_t ASemaine);
    // The calls of the course, by week.
    std::vector<uint32_t> NumerosArticlesDeCoursNumero(uint32_t ANumero);

    TIndexComparaison<TypeAppel>* FIndexParCoursEtSemaine =
        CreerIndex(true, {QStringLiteral("NumeroCours"), QStringLiteral("Semaine")});

protected:
    TXiCours* FTableCours;
};

class TXiAppel : public TXiAppel_Base
{
public:
    ORV_TABLE_XI(TXiAppel, TXiAppel_Base)
    using TXiAppel_Base::TXiAppel_Base;
};

} // namespace orv
