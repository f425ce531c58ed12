#pragma once
// Links between a parent course and its child courses: one link per child (a course has at most
// one parent), several per parent. The children share the parent's teaching and are placed one
// by one; DomaineCoursDesFreres tells which weeks the brothers of a child already take.

#include "data/xi/XiClientServeurType.h"
#include "values/temps/Domaine.h"

#include <vector>

namespace orv {

class TXiCours;

struct TypeRelationParenteCours
{
    uint32_t Ident = 0;
    uint32_t NumeroCoursPere = 0;
    uint32_t NumeroCoursFils = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeRelationParenteCours, TXiClientServeur_>;
extern template class TXiClientServeur<TypeRelationParenteCours>;
class TXiRelationParenteCours_Base : public TXiClientServeur<TypeRelationParenteCours>
{
public:
    ORV_TABLE_XI(TXiRelationParenteCours_Base, TXiClientServeur<TypeRelationParenteCours>)

    explicit TXiRelationParenteCours_Base(TXiCours* ATableCours) : FTableCours(ATableCours) {}

    // The child and the parent, both required.
    void InitialiserReferencement() override;

    // The link of that child, 0 when there is none.
    uint32_t NumeroArticleDeCoursFilsNumero(uint32_t ANumeroCoursFils);
    // The links of that child (none or one).
    std::vector<uint32_t> NumerosArticlesDeCoursFilsNumero(uint32_t ANumero);
    // The links of that parent, by child course number.
    std::vector<uint32_t> NumerosArticlesDeCoursPereNumero(uint32_t ANumero);

    TIndexComparaison<TypeRelationParenteCours>* IndexParCoursPereEtCoursFils() const
    {
        return FIndexParCoursPereEtCoursFils;
    }
    TIndexComparaison<TypeRelationParenteCours>* IndexParCoursFils() const { return FIndexParCoursFils; }

protected:
    TXiCours* FTableCours;
    TIndexComparaison<TypeRelationParenteCours>* FIndexParCoursPereEtCoursFils =
        CreerIndex(false, {QStringLiteral("NumeroCoursPere"), QStringLiteral("NumeroCoursFils")});
    TIndexComparaison<TypeRelationParenteCours>* FIndexParCoursFils =
        CreerIndex(true, {QStringLiteral("NumeroCoursFils")});
};

class TXiRelationParenteCours : public TXiRelationParenteCours_Base
{
public:
    ORV_TABLE_XI(TXiRelationParenteCours, TXiRelationParenteCours_Base)
    using TXiRelationParenteCours_Base::TXiRelationParenteCours_Base;

    // The child courses of the parent, ascending.
    std::vector<uint32_t> ListeFils(uint32_t ANumeroPere);
    int32_t NombreDeFils(uint32_t ANumeroPere);
    // The parent of the child, 0 when the course is no child.
    uint32_t NumeroDuPere(uint32_t ACoursFils);
    // The weeks of the child's brothers that are placed or that cannot move: empty for a parent,
    // a simple course or a superposable child; a local copy answers for the course it copies,
    // which is never counted. EExceptionArticleInexistant for a missing course.
    TypeDomaine DomaineCoursDesFreres(uint32_t ACoursFils);
};

} // namespace orv
