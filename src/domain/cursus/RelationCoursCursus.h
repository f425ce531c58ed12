#pragma once
// The cursus each course serves: one article per course and cursus. The queries answer whether
// a cursus is shared by a set of courses.

#include "data/xi/XiClientServeurType.h"

#include <cstdint>
#include <vector>

namespace orv {

class TXiCours;
class TXiCursus;

struct TypeRelationCoursCursus
{
    uint32_t Ident = 0;
    uint32_t NumeroCours = 0;
    uint32_t NumeroCursus = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeRelationCoursCursus, TXiClientServeur_>;
extern template class TXiClientServeur<TypeRelationCoursCursus>;
class TXiRelationCoursCursus_Base : public TXiClientServeur<TypeRelationCoursCursus>
{
public:
    ORV_TABLE_XI(TXiRelationCoursCursus_Base, TXiClientServeur<TypeRelationCoursCursus>)

    TXiRelationCoursCursus_Base(TXiCours* ATableCours, TXiCursus* ATableCursus)
        : FTableCours(ATableCours), FTableCursus(ATableCursus)
    {
    }

    // The course and the cursus, both required.
    void InitialiserReferencement() override;

    // The relation of that pair; 0 when none.
    uint32_t NumeroArticleDeCoursEtCursus(uint32_t ANumeroCours, uint32_t ANumeroCursus);
    std::vector<uint32_t> NumerosArticlesDeCoursNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeCursusNumero(uint32_t ANumero);
    // The cursus of the course, increasing.
    std::vector<uint32_t> NumerosCursusDeCoursNumero(uint32_t ANumero);
    // The courses of the cursus, by relation number.
    std::vector<uint32_t> NumerosCoursDeCursusNumero(uint32_t ANumero);

    TIndexComparaison<TypeRelationCoursCursus>* FIndexParCoursEtCursus =
        CreerIndex(true, {QStringLiteral("NumeroCours"), QStringLiteral("NumeroCursus")});
    TIndexComparaison<TypeRelationCoursCursus>* FIndexParCours = CreerIndex(false, {QStringLiteral("NumeroCours")});
    TIndexComparaison<TypeRelationCoursCursus>* FIndexParCursus = CreerIndex(false, {QStringLiteral("NumeroCursus")});

protected:
    TXiCours* FTableCours;
    TXiCursus* FTableCursus;
};

class TXiRelationCoursCursus : public TXiRelationCoursCursus_Base
{
public:
    ORV_TABLE_XI(TXiRelationCoursCursus, TXiRelationCoursCursus_Base)
    using TXiRelationCoursCursus_Base::TXiRelationCoursCursus_Base;

    // The cursus of the course, by relation number; relations that cannot be read are skipped.
    std::vector<uint32_t> NumerosCursusDuCours(uint32_t ANumero);
    // Every listed course serves the cursus (true for an empty list).
    bool LeCursusEstDansTousLesCours(uint32_t ANumeroCursus, const std::vector<uint32_t>& ATableauCours);
    // At least one listed course serves the cursus (false for an empty list).
    bool LeCursusEstDansAuMoinsUnCours(uint32_t ANumeroCursus, const std::vector<uint32_t>& ATableauCours);
};

} // namespace orv
