/*
 * Exercises the parent-child links over a real course table: lookups in both directions, the limit
 * of one parent per child, the refusal of missing courses, and the weeks a child must leave to its
 * brothers. Each test builds its own fixture, creates courses with a chosen kind, state, mobility
 * and week, then links them by number. Courses come first and links second, because the link table
 * refuses a number that names no course.
 */
#include "timetable/tables/RelationParenteCours.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/CoursEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// The course tables with the parent-child links over them.
struct ParenteEssai
{
    // Declared before Liens, which takes the course table's pointer while it is being constructed.
    // Members are destroyed in reverse order, so the course table also outlives the links that
    // point to it.
    TTablesCoursEssai C;
    TXiRelationParenteCours Liens{C.Cours.get()};

    ParenteEssai()
    {
        NumeroterIdents(Liens);
        // The references are declared by this call, not by the table's constructor; the tests on
        // missing courses and on destroying a linked course depend on it.
        Liens.InitialiserReferencement();
    }

    // Gives the course exactly one week, so an expected domain shows at once which courses
    // contributed to it.
    uint32_t CoursDe(TypeParenteCours AParente, TypeEtatCours AEtat = TypeEtatCours::APoser, bool AMobile = false,
                     uint32_t ASemaine = 1)
    {
        return C.UnCours([&](TypeCours& c) {
            c.ParenteCours = AParente;
            c.Etat = AEtat;
            c.CoursMobile = AMobile;
            c.DomaineCours = TypeDomaine();
            c.DomaineCours.Ajouter(ASemaine);
        });
    }
    // Returns the number of the link, not that of a course; a refused link surfaces as the
    // exception thrown by CreerCS.
    uint32_t Lier(uint32_t APere, uint32_t AFils)
    {
        TypeRelationParenteCours l;
        l.NumeroCoursPere = APere;
        l.NumeroCoursFils = AFils;
        return Liens.CreerCS(l);
    }
};

TypeDomaine SemainesDeParente(std::initializer_list<uint32_t> ASemaines)
{
    TypeDomaine d;
    for (uint32_t s : ASemaines)
        d.Ajouter(s);
    return d;
}

} // namespace

TEST(ParenteCours, FilsParPereEtPereParFils)
{
    ParenteEssai T;
    const uint32_t pere = T.CoursDe(TypeParenteCours::CoursPere);
    const uint32_t simple = T.CoursDe(TypeParenteCours::CoursSimple);
    const uint32_t f1 = T.CoursDe(TypeParenteCours::CoursFils);
    const uint32_t f2 = T.CoursDe(TypeParenteCours::CoursFils);
    const uint32_t f3 = T.CoursDe(TypeParenteCours::CoursFils);
    // Created out of order: the children still come by course number.
    T.Lier(pere, f3);
    const uint32_t lien1 = T.Lier(pere, f1);
    T.Lier(pere, f2);

    using V = std::vector<uint32_t>;
    EXPECT_EQ(T.Liens.ListeFils(pere), (V{f1, f2, f3}));
    EXPECT_EQ(T.Liens.NombreDeFils(pere), 3);
    EXPECT_EQ(T.Liens.NumerosArticlesDeCoursPereNumero(pere).size(), 3u);
    EXPECT_EQ(T.Liens.NumeroDuPere(f2), pere);
    EXPECT_EQ(T.Liens.NumeroArticleDeCoursFilsNumero(f1), lien1);
    EXPECT_EQ(T.Liens.NumerosArticlesDeCoursFilsNumero(f1), (V{lien1}));
    // A parent, a simple course, the number 0 and an unused number answer 0 instead of throwing.
    for (uint32_t sansPere : {pere, simple, 0u, 99u})
        EXPECT_EQ(T.Liens.NumeroDuPere(sansPere), 0u) << sansPere;
    EXPECT_TRUE(T.Liens.ListeFils(0).empty());
    EXPECT_EQ(T.Liens.NombreDeFils(0), 0);
    EXPECT_TRUE(T.Liens.NumerosArticlesDeCoursPereNumero(0).empty());

    T.Liens.DetruireCS(lien1);
    // The removal is checked from both sides, by child and by parent.
    EXPECT_EQ(T.Liens.NumeroDuPere(f1), 0u);
    EXPECT_EQ(T.Liens.ListeFils(pere), (V{f2, f3}));
}

TEST(ParenteCours, UnSeulPereParFilsEtReferences)
{
    ParenteEssai T;
    const uint32_t pere = T.CoursDe(TypeParenteCours::CoursPere);
    const uint32_t autre = T.CoursDe(TypeParenteCours::CoursPere);
    const uint32_t fils = T.CoursDe(TypeParenteCours::CoursFils);
    const uint32_t lien = T.Lier(pere, fils);

    // The index on the child alone is the unique one, so a second parent and a repeat of the same
    // pair fail for the same reason.
    EXPECT_THROW(T.Lier(autre, fils), EExceptionCreationImpossible);
    EXPECT_THROW(T.Lier(pere, fils), EExceptionCreationImpossible);
    // The refused creations leave nothing behind: one link, with its first parent.
    EXPECT_EQ(T.Liens.NombreArticles(), 1u);
    EXPECT_EQ(T.Liens.NumeroDuPere(fils), pere);

    EXPECT_THROW(T.Lier(pere, 0), EExceptionReferencementInvalide);
    // This child already has a parent, yet the invalid reference is the error reported, not the
    // duplicate.
    EXPECT_THROW(T.Lier(0, fils), EExceptionReferencementInvalide);
    EXPECT_THROW(T.Lier(pere, 99), EExceptionReferencementInvalide);

    // A linked course stays until its links go.
    EXPECT_THROW(T.C.Cours->DetruireCS(pere), EExceptionReferencementArticleSurSuppression);
    T.Liens.DetruireCS(lien);
    T.C.Cours->DetruireCS(pere);
    EXPECT_FALSE(T.C.Cours->Existe(pere));
}

TEST(ParenteCours, SemainesDesFreres)
{
    ParenteEssai T;
    using P = TypeParenteCours;
    using E = TypeEtatCours;
    // Weeks 1 to 6 mark the six courses in order of creation. Week 1 belongs to the parent and
    // appears in no expected result.
    const uint32_t pere = T.CoursDe(P::CoursPere, E::APoser, false, 1);
    const uint32_t fils = T.CoursDe(P::CoursFils, E::Pose, false, 2);
    const uint32_t poseMobile = T.CoursDe(P::CoursFils, E::Pose, true, 3);
    const uint32_t nonPoseMobile = T.CoursDe(P::CoursFils, E::APoser, true, 4);
    const uint32_t nonPoseFixe = T.CoursDe(P::CoursFils, E::EnEchec, false, 5);
    const uint32_t imposeMobile = T.CoursDe(P::CoursFils, E::Impose, true, 6);
    for (uint32_t f : {fils, poseMobile, nonPoseMobile, nonPoseFixe, imposeMobile})
        T.Lier(pere, f);

    // Placed brothers count whatever their mobility, unplaced ones unless they can move; the
    // child's own weeks never count.
    EXPECT_EQ(T.Liens.DomaineCoursDesFreres(fils), SemainesDeParente({3, 5, 6}));
    // Seen from the course of week 5, week 2 comes in because that brother is placed, week 5 drops
    // out as its own, and week 4 stays out as unplaced and mobile.
    EXPECT_EQ(T.Liens.DomaineCoursDesFreres(nonPoseFixe), SemainesDeParente({2, 3, 6}));

    // A local copy answers for the course it copies.
    const uint32_t copie = T.C.UnCours([&](TypeCours& c) {
        // The copy gets no link of its own; NumeroCoursCopie is its way to the brothers. Neither
        // its week 7 nor week 2 of the copied course may show in the result.
        c.ParenteCours = P::CoursFils;
        c.Persistance = TypePersistance::epLocale;
        c.NumeroCoursCopie = fils;
        c.DomaineCours = SemainesDeParente({7});
    });
    EXPECT_EQ(T.Liens.DomaineCoursDesFreres(copie), SemainesDeParente({3, 5, 6}));

    const uint32_t superposable = T.C.UnCours([&](TypeCours& c) {
        c.ParenteCours = P::CoursFils;
        c.Fractionnement = TypeGenreFractionnement::Superposable;
    });
    // Linked to the same parent as the placed brothers, so the empty answer below comes from its
    // being superposable and not from a lack of brothers.
    T.Lier(pere, superposable);
    const uint32_t simple = T.CoursDe(P::CoursSimple, E::Pose);
    for (uint32_t vide : {pere, superposable, simple})
        EXPECT_TRUE(T.Liens.DomaineCoursDesFreres(vide).EstVide()) << vide;
    // Unlike NumeroDuPere, which answers 0 for 99, this method needs the course itself and throws.
    EXPECT_THROW(T.Liens.DomaineCoursDesFreres(99), EExceptionArticleInexistant);
}
