// Splitting courses by weeks (a simple course made a parent of two children, a child keeping its
// fraction beside a new brother, the splits refused), the memo changed on part of a course's
// weeks through a split, and room groups counted once more on each week added.

#include "services/cours/ImplServiceCours.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"

#include "business/services/ResultatsServices.h"
#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using O = TypeOptionOperationTableau;
using test::TBaseEssaiVide;

class FractionnementCours : public ::testing::Test, public test::TEnvironnementServiceCoursEssai
{
protected:
    static TypeDomaine S(uint32_t ADebut, uint32_t AFin) { return TBaseEssaiVide::Semaines(ADebut, AFin); }
    TypeDomaine SemainesRessource(uint32_t ACours, uint32_t ARessource)
    {
        return B.XiRelationCours()->GetDomaineDeCoursEtRessource(ACours, ARessource);
    }
    uint32_t Prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
};

TEST_F(FractionnementCours, UnCoursSimpleDevientPereDeDeuxFils)
{
    const uint32_t c = Simple(TypeEtatCours::Pose, S(1, 10), 2);
    F.RelationCours(c, Prof, S(1, 10));
    TTableauNumeros dest;
    ASSERT_FALSE(Service->ModifierMemoTableau({c}, QStringLiteral("TP"), DomainePlein, dest, O::OOT_AnnulerSiErreur));
    TypeAppel appel{0, c, 2};
    B.XiAppel()->CreerCS(appel);

    uint32_t dans = 0, hors = 0;
    EXPECT_FALSE(Service->Fractionner(c, S(6, 8), 3, dans, hors));
    EXPECT_EQ(Lire(c).ParenteCours, TypeParenteCours::CoursPere);
    ASSERT_NE(dans, 0u);
    ASSERT_NE(hors, 0u);
    EXPECT_EQ(Lire(dans).DomaineCours, S(6, 8));
    EXPECT_EQ(Lire(dans).NombreSemaines, 3u);
    EXPECT_EQ(Lire(hors).DomaineCours, TBaseEssaiVide::SemainesDe({1, 2, 3, 4, 5, 9, 10}));
    EXPECT_EQ(Lire(hors).NombreSemaines, 7u);
    for (uint32_t n : {dans, hors}) {
        EXPECT_EQ(Lire(n).ParenteCours, TypeParenteCours::CoursFils);
        EXPECT_EQ(B.RequetesCours()->NumeroPere(n), c);
        EXPECT_EQ(B.XiCours()->GetTexteMemo(n), QStringLiteral("TP"));
        EXPECT_EQ(SemainesRessource(n, Prof), Lire(n).DomaineCours);
    }
    // The calls moved to the first new child.
    EXPECT_TRUE(B.XiAppel()->NumerosArticlesDeCoursNumero(c).empty());
    EXPECT_EQ(B.XiAppel()->NumerosArticlesDeCoursNumero(hors).size(), 1u);

    // A child keeps its fraction, a new brother takes the rest.
    uint32_t dans2 = 0, hors2 = 0;
    EXPECT_FALSE(Service->Fractionner(hors, S(1, 2), 2, dans2, hors2));
    EXPECT_EQ(dans2, hors);
    EXPECT_EQ(Lire(hors).DomaineCours, S(1, 2));
    EXPECT_EQ(Lire(hors2).DomaineCours, TBaseEssaiVide::SemainesDe({3, 4, 5, 9, 10}));
    EXPECT_EQ(B.RequetesCours()->ListeFils(c).size(), 3u);
}

// Split one week at a time, as the export to Lumerel does, the parent keeps for each resource
// the union of its children's weeks; a split that changes that union (a child's relation held a
// week outside the child's weeks, which the split drops) brings the parent's relation back to the
// children's union, even when it was out of step.
TEST_F(FractionnementCours, LePereGardeLUnionDesSemainesDeSesFils)
{
    const uint32_t salle = F.Ressource(TypeGenreRessource::Salle, QStringLiteral("S1"));
    const uint32_t c = Simple(TypeEtatCours::Pose, S(1, 10), 2);
    F.RelationCours(c, Prof, S(1, 10));
    F.RelationCours(c, salle, S(3, 7));
    uint32_t dans = 0, reste = 0;
    ASSERT_FALSE(Service->Fractionner(c, S(10, 10), 1, dans, reste));

    // Out of step: the parent's relation with the teacher on weeks 1 and 2 only, the child's on
    // week 12 as well, outside its weeks.
    const auto changer = [&](uint32_t ACours, const TypeDomaine& ASemaines) {
        const std::vector<uint32_t> relations = B.XiRelationCours()->NumerosArticlesDeCoursEtRessource(ACours, Prof);
        ASSERT_EQ(relations.size(), 1u);
        TypeRelationCours r = B.XiRelationCours()->Get(relations.front());
        r.DomaineRelation = ASemaines;
        B.XiRelationCours()->ModifierCS(relations.front(), r);
    };
    changer(c, S(1, 2));
    changer(reste, Union(S(1, 9), S(12, 12)));

    for (uint32_t derniere = 9; derniere >= 2; --derniere) {
        uint32_t hors = 0;
        ASSERT_FALSE(Service->Fractionner(reste, S(derniere, derniere), 1, dans, hors)) << derniere;
        ASSERT_EQ(Lire(dans).DomaineCours, S(derniere, derniere));
        reste = hors;
        EXPECT_EQ(SemainesRessource(c, Prof), S(1, 10)) << derniere;
        EXPECT_EQ(SemainesRessource(c, salle), S(3, 7)) << derniere;
        EXPECT_EQ(B.XiRelationCours()->NumerosArticlesDeCoursEtRessource(c, Prof).size(), 1u) << derniere;
        EXPECT_EQ(B.XiRelationCours()->NumerosArticlesDeCoursEtRessource(c, salle).size(), 1u) << derniere;
    }
    EXPECT_EQ(Lire(reste).DomaineCours, S(1, 1));
    EXPECT_EQ(B.RequetesCours()->ListeFils(c).size(), 10u);
    for (uint32_t f : B.RequetesCours()->ListeFils(c))
        EXPECT_EQ(SemainesRessource(f, Prof), Lire(f).DomaineCours);
}

TEST_F(FractionnementCours, FractionnementsRefuses)
{
    const uint32_t c = Simple(TypeEtatCours::Pose, S(1, 10), 2);
    uint32_t dans = 9, hors = 9;
    EXPECT_EQ(MessageLeve([&] { (void)Service->Fractionner(c, S(20, 30), 3, dans, hors); }),
              QStringLiteral("La modification demandée est inefficace sur le domaine"));
    const IPtr<IResultat> r = Service->Fractionner(c, S(1, 10), 10, dans, hors);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GetStrMessage(), QStringLiteral("Le cours n'est pas fractionnable avec les paramètres passés"));
    EXPECT_EQ(Lire(c).ParenteCours, TypeParenteCours::CoursSimple);
    EXPECT_EQ(dans, 0u);

    uint32_t fils1 = 0, fils2 = 0;
    const uint32_t pere = Famille(fils1, fils2);
    EXPECT_EQ(MessageLeve([&] { (void)Service->Fractionner(pere, S(1, 2), 2, dans, hors); }),
              QStringLiteral("Contexte d'appel incorrect"));
}

TEST_F(FractionnementCours, MemoSurUnePartieDesSemaines)
{
    const uint32_t c = Simple(TypeEtatCours::Pose, S(1, 10), 2);
    TTableauNumeros dest;
    EXPECT_FALSE(Service->ModifierMemoTableau({c}, QStringLiteral("Labo"), S(1, 5), dest, O::OOT_AnnulerSiErreur));
    ASSERT_EQ(dest.size(), 1u);
    EXPECT_EQ(B.XiCours()->GetTexteMemo(dest[0]), QStringLiteral("Labo"));
    EXPECT_EQ(Lire(dest[0]).DomaineCours, S(1, 5));
    const std::vector<uint32_t> fils = B.RequetesCours()->ListeFils(c);
    ASSERT_EQ(fils.size(), 2u);
    for (uint32_t f : fils) {
        if (f != dest[0]) {
            EXPECT_EQ(B.XiCours()->GetTexteMemo(f), QString());
            EXPECT_EQ(Lire(f).DomaineCours, S(6, 10));
        }
    }
}

TEST_F(FractionnementCours, GroupeDeSallesCompteUneFoisDePlus)
{
    const uint32_t labo = F.Salle(QStringLiteral("Labo"), 3);
    const uint32_t c = Simple(TypeEtatCours::Pose, S(1, 10), 2);
    Service->AjouterGroupeDeSalles(c, labo, S(3, 6));
    Service->AjouterGroupeDeSalles(c, labo, S(1, 4));
    std::vector<uint32_t> relations = B.XiRelationCours()->NumerosArticlesDeCoursEtRessource(c, labo);
    std::sort(relations.begin(), relations.end());
    ASSERT_EQ(relations.size(), 2u);
    EXPECT_EQ(B.XiRelationCours()->Get(relations[0]).DomaineRelation, S(1, 6));
    EXPECT_EQ(B.XiRelationCours()->Get(relations[1]).DomaineRelation, S(3, 4));
}

} // namespace
} // namespace orv
