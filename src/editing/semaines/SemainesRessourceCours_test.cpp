#include "editing/semaines/SemainesRessourceCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using B = test::TBaseEssaiVide;

class SemainesRessourceCoursEssai : public ::testing::Test
{
protected:
    test::TBaseEssaiRelations F;
    TSemainesRessourceCours Semaines{*F.Base};

    uint32_t Relation(uint32_t ACours, uint32_t ARessource)
    {
        const std::vector<uint32_t> r = F.Base->XiRelationCours()->NumerosArticlesDeCoursEtRessource(ACours, ARessource);
        return r.empty() ? 0 : r.front();
    }
    uint32_t PlaceDe(uint32_t ACours) { return F.Base->XiCours()->Get(ACours).Place; }
};

TEST_F(SemainesRessourceCoursEssai, LaSalleRemplaceeCompteLibre)
{
    const TypeDomaine annee = F.Base->XiCours()->Get(F.MathsA).DomaineCours;
    // Room 101 is in the course on every week: not free, unless its relation is the one replaced.
    EXPECT_TRUE(Semaines.SemainesLibresRessourcePourCours(F.Salle101, F.MathsA, true, annee, 1, 0).EstVide());
    EXPECT_EQ(Semaines.SemainesLibresRessourcePourCours(F.Salle101, F.MathsA, true, annee, 1,
                                                        Relation(F.MathsA, F.Salle101)),
              annee);
    // The exclusion held for that call only.
    EXPECT_TRUE(Semaines.SemainesLibresRessourcePourCours(F.Salle101, F.MathsA, true, annee, 1, 0).EstVide());
    EXPECT_EQ(Semaines.SemainesDeLaRessourceDansLeCours(F.Salle101, F.MathsA), annee);
}

TEST_F(SemainesRessourceCoursEssai, SalleDeDeuxSallesSelonLeNombreDemande)
{
    const uint32_t double_ = F.Salle(QStringLiteral("Double"), 2);
    const uint32_t place = PlaceDe(F.MathsA);
    // Another course at the same place takes one of the two rooms on weeks 1 and 2.
    const uint32_t autre = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, place, 1, B::Semaines(1, 4));
    F.RelationCours(autre, double_, B::Semaines(1, 2));
    const TypeDomaine essai = B::Semaines(1, 4);
    struct Cas
    {
        uint32_t Demandees;
        TypeDomaine Attendu;
    };
    for (const Cas& c : {Cas{2, B::Semaines(3, 4)}, Cas{1, B::Semaines(1, 4)}}) {
        SCOPED_TRACE(c.Demandees);
        EXPECT_EQ(Semaines.SemainesLibresRessourcePourCours(double_, F.MathsA, false, essai, c.Demandees, 0), c.Attendu);
    }
    // A room standing for several rooms has no presence of its own.
    F.RelationCours(F.MathsA, double_, B::Semaines(1, 4));
    EXPECT_TRUE(Semaines.SemainesDeLaRessourceDansLeCours(double_, F.MathsA).EstVide());
    // Its own booking of one room in the course takes one of the two on those weeks.
    EXPECT_EQ(Semaines.SemainesLibresRessourcePourCours(double_, F.MathsA, false, essai, 1, 0), B::Semaines(3, 4));
}

TEST_F(SemainesRessourceCoursEssai, CoursNonPlaceSeulesSesRelationsComptent)
{
    // Durand is busy on Monday in MathsA and has a course of his own to place on weeks 1 to 10.
    const uint32_t aPoser = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 1, B::Semaines(1, 20));
    F.RelationCours(aPoser, F.Durand, B::Semaines(1, 10));
    EXPECT_EQ(Semaines.SemainesLibresRessourcePourCours(F.Durand, aPoser, true, B::Semaines(1, 20), 1, 0),
              B::Semaines(11, 20));
    EXPECT_EQ(Semaines.SemainesDeLaRessourceDansLeCours(F.Durand, aPoser), B::Semaines(1, 10));
    // Martin, not in it, is free on every week asked.
    EXPECT_EQ(Semaines.SemainesLibresRessourcePourCours(F.Martin, aPoser, true, B::Semaines(1, 20), 1, 0),
              B::Semaines(1, 20));
}

TEST_F(SemainesRessourceCoursEssai, CoursPlaceLesAutresCoursDeLaRessourceComptent)
{
    // A course placed at MathsA's place: Durand is taken there by MathsA on every week.
    const uint32_t place = PlaceDe(F.MathsA);
    const uint32_t nouveau = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, place, 1, B::Semaines(1, 10));
    EXPECT_TRUE(Semaines.SemainesLibresRessourcePourCours(F.Durand, nouveau, true, B::Semaines(1, 10), 1, 0).EstVide());
    EXPECT_EQ(Semaines.SemainesLibresRessourcePourCours(F.Petit, nouveau, true, B::Semaines(1, 10), 1, 0),
              B::Semaines(1, 10));
}

TEST_F(SemainesRessourceCoursEssai, DerniereRessourceDuCours)
{
    const TypeDomaine annee = DomainePlein;
    EXPECT_TRUE(Semaines.RessourceNonDerniereDuCours(F.Durand, F.MathsA, annee));
    const uint32_t seul = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 1, B::Semaines(1, 4));
    F.RelationCours(seul, F.Petit, B::Semaines(1, 4));
    EXPECT_FALSE(Semaines.RessourceNonDerniereDuCours(F.Petit, seul, annee));
    EXPECT_FALSE(Semaines.RessourceNonDerniereDuCours(F.Martin, seul, annee));
}

TEST_F(SemainesRessourceCoursEssai, ClassementParSemainesLibres)
{
    // Petit is free on Monday: MathsA is fully free for him on its weeks; replacing Durand
    // keeps only the courses that hold Durand.
    TypeOptionsClassementDisponibilite options;
    options.RessourceRemplacee = F.Durand;
    const TypeClassementDisponibilite c =
        Semaines.ClasserCoursSelonDisponibilite(F.Petit, {F.MathsA, F.FrancaisB}, DomainePlein, options);
    EXPECT_EQ(c.CoursGardes, std::vector<uint32_t>{F.MathsA});
    EXPECT_EQ(c.CoursTotalementLibres, std::vector<uint32_t>{F.MathsA});
    EXPECT_TRUE(c.CoursPartiellementLibres.empty());
    EXPECT_FALSE(c.SemainesLibres.EstVide());
}

} // namespace
} // namespace orv
