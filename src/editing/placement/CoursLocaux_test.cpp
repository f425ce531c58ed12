/*
 * Runs the local course functions on a small test base and checks what they leave in the course
 * and relation tables. The fixture attaches a test transaction object to the base for the length
 * of each test, as deletion opens a transaction. Tests compare article counts or relation lists
 * before and after a call to show that a failed or refused call leaves the tables as they were.
 */
#include "editing/placement/CoursLocaux.h"

#include "business/testing/BaseEssaiRelations.h"
#include "data/basexi/BaseXi.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

using B = test::TBaseEssaiVide;

class CoursLocauxEssai : public ::testing::Test
{
protected:
    test::TBaseEssaiRelations F;
    IPtr<test::TBaseTransEssai> Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);

    CoursLocauxEssai() { TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get())); }
    // The body of a destructor runs before the members are destroyed, so the base lets go of the
    // transaction object while both still exist.
    ~CoursLocauxEssai() override { TSetupBaseXi::SetBaseTrans(F.Base, {}); }

    TypeCours Cours(uint32_t ANumero) const { return F.Base->XiCours()->Get(ANumero); }
    // Also checks each relation it meets, so it suits local courses only: a stored relation would
    // fail the test. The result is sorted so that comparisons do not depend on the order of the
    // table.
    std::vector<uint32_t> RessourcesDe(uint32_t ACours) const
    {
        std::vector<uint32_t> r;
        for (uint32_t n : F.Base->XiRelationCours()->NumerosArticlesDeCoursNumero(ACours)) {
            const TypeRelationCours rel = F.Base->XiRelationCours()->Get(n);
            EXPECT_EQ(rel.Persistance, TypePersistance::epLocale);
            // Read as signed, values above 0x80000000 are negative; −1 is stored as 0xFFFFFFFF.
            EXPECT_GT(rel.Ident, 0x80000000u); // negative
            r.push_back(rel.NumeroRessource);
        }
        std::sort(r.begin(), r.end());
        return r;
    }
};

// With −1 and −2 taken, deleting the first course frees −1, and the third course takes it rather
// than −3.
TEST_F(CoursLocauxEssai, LesIdentsNegatifsSontLesPremiersLibres)
{
    const TypeDomaine s = B::Semaines(1, 10);
    uint32_t a = 0, b = 0, c = 0;
    ASSERT_TRUE(CreerCoursLocal(*F.Base, 0, 2, s, a, {F.Durand}));
    ASSERT_TRUE(CreerCoursLocal(*F.Base, 0, 2, s, b, {F.Martin}));
    EXPECT_EQ(Cours(a).Ident, uint32_t(-1));
    EXPECT_EQ(Cours(b).Ident, uint32_t(-2));

    ASSERT_TRUE(SupprimerCoursLocal(*F.Base, a));
    EXPECT_FALSE(F.Base->XiCours()->Existe(a));
    ASSERT_TRUE(CreerCoursLocal(*F.Base, 0, 2, s, c, {F.Petit}));
    EXPECT_EQ(Cours(c).Ident, uint32_t(-1));

    const TypeCours k = Cours(c);
    EXPECT_EQ(k.Persistance, TypePersistance::epLocale);
    EXPECT_EQ(k.DomaineCours, s);
    EXPECT_EQ(k.DomainePotentiel, s);
    EXPECT_EQ(k.NombreSemaines, 10u);
    EXPECT_EQ(k.Duree, 2u);
    EXPECT_TRUE(k.EstExtrait);
    EXPECT_FALSE(k.EstVisualisable);
}

// Four relations are expected: one for the teacher, one for the group itself and one for each of
// its two members. The same four must go when the course is deleted.
TEST_F(CoursLocauxEssai, UnGroupeDonneUneRelationParMembre)
{
    uint32_t c = 0;
    ASSERT_TRUE(CreerCoursLocal(*F.Base, 0, 1, DomainePlein, c, {F.Durand, F.Langues}));
    std::vector<uint32_t> attendues{F.Durand, F.Langues, F.TD6AG1, F.TD6BG1};
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(RessourcesDe(c), attendues);

    // Deleting the course takes its local relations with it.
    const uint32_t relations = F.Base->XiRelationCours()->NombreArticles();
    ASSERT_TRUE(SupprimerCoursLocal(*F.Base, c));
    EXPECT_EQ(F.Base->XiRelationCours()->NombreArticles(), relations - 4);
}

// The valid resource comes first, so the course and one relation already exist when 99999 fails
// and the cleanup has something to remove. The last check covers the other missing end, an unknown
// course.
TEST_F(CoursLocauxEssai, UneRessourceInconnueNeLaisseRien)
{
    const uint32_t cours = F.Base->XiCours()->NombreArticles();
    const uint32_t relations = F.Base->XiRelationCours()->NombreArticles();
    uint32_t c = 0;
    EXPECT_FALSE(CreerCoursLocal(*F.Base, 0, 1, DomainePlein, c, {F.Durand, 99999}));
    EXPECT_EQ(c, 0u);
    EXPECT_EQ(F.Base->XiCours()->NombreArticles(), cours);
    EXPECT_EQ(F.Base->XiRelationCours()->NombreArticles(), relations);
    EXPECT_EQ(CreerRelationLocale(*F.Base, 99999, F.Durand, DomainePlein), 0u);
}

// The refusal must come before any relation is touched, so the relation list is compared as well
// as the course.
TEST_F(CoursLocauxEssai, UnCoursStockeEstRefuse)
{
    const TypeCours avant = Cours(F.MathsA);
    const auto relations = F.Base->XiRelationCours()->NumerosArticlesDeCoursNumero(F.MathsA);
    EXPECT_FALSE(SupprimerCoursLocal(*F.Base, F.MathsA));
    EXPECT_TRUE(F.Base->XiCours()->Existe(F.MathsA));
    EXPECT_EQ(Cours(F.MathsA).Ident, avant.Ident);
    EXPECT_EQ(F.Base->XiRelationCours()->NumerosArticlesDeCoursNumero(F.MathsA), relations);
    EXPECT_FALSE(SupprimerCoursLocal(*F.Base, 99999));
}

// The source is a child course, but its copy must be a simple one linked back by NumeroCoursCopie.
// Weeks 5 to 8 make 4 weeks, while the place stays that of the source.
TEST_F(CoursLocauxEssai, LaCopieLocaleReprendLeCoursSurLesSemaines)
{
    const TypeDomaine s = B::Semaines(5, 8);
    uint32_t copie = 0;
    ASSERT_TRUE(CopierCoursLocal(*F.Base, F.EPSFils1, s, true, copie));
    const TypeCours k = Cours(copie), source = Cours(F.EPSFils1);
    EXPECT_EQ(k.Persistance, TypePersistance::epLocale);
    EXPECT_EQ(k.NumeroCoursCopie, F.EPSFils1);
    EXPECT_EQ(k.ParenteCours, TypeParenteCours::CoursSimple);
    EXPECT_EQ(k.DomaineCours, s);
    EXPECT_EQ(k.NombreSemaines, 4u);
    EXPECT_EQ(k.Place, source.Place);
    EXPECT_EQ(k.Ident, uint32_t(-1));
    EXPECT_EQ(F.Base->XiCours()->_Courant()->Numero(), copie);
    const auto relationsSource = F.Base->XiRelationCours()->NumerosArticlesDeCoursNumero(F.EPSFils1);
    const auto relationsCopie = F.Base->XiRelationCours()->NumerosArticlesDeCoursNumero(copie);
    ASSERT_EQ(relationsCopie.size(), relationsSource.size());
    for (uint32_t n : relationsCopie)
        EXPECT_EQ(F.Base->XiRelationCours()->Get(n).DomaineRelation, s);

    uint32_t sansRelations = 0;
    ASSERT_TRUE(CopierCoursLocal(*F.Base, F.MathsA, s, false, sansRelations));
    EXPECT_TRUE(F.Base->XiRelationCours()->NumerosArticlesDeCoursNumero(sansRelations).empty());
    // The first copy is still in the table and holds −1, so the second gets −2.
    EXPECT_EQ(Cours(sansRelations).Ident, uint32_t(-2));
}

} // namespace
} // namespace orv
