/*
 * Tests the course and resource checks on a small test base with fake services that keep a journal
 * of their calls. Each test builds courses or resources, often breaks a record by a direct write,
 * runs a check, then reads back the record, its causes or the journal. Several tests work through
 * a table of cases on the same base, so what one case leaves behind is seen by the next.
 */
#include "operations/coherence/VerificationCoherence.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/grille/MarquageModifications.h"
#include "timetable/tables/RelationParenteCours.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using C = TypeCauseReparation;

class Coherence : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The stamping switch is shared state that the checks turn off and on; it is reset before
        // and after each test so that none depends on another.
        ReinitialiserMarquageModifications();
        FServices.EnregistrerTout();
        FServices.Attacher(F.Base);
    }
    void TearDown() override { ReinitialiserMarquageModifications(); }

    TBaseXiOV& B() { return *F.Base; }
    TypeCours Cours(uint32_t ANumero) { return B().XiCours()->Get(ANumero); }
    // Writes through the untyped call rather than the ModifierCS used by the checks, to store the
    // inconsistent values a test needs.
    void Changer(uint32_t ANumero, const std::function<void(TypeCours&)>& AChange)
    {
        TypeCours c = Cours(ANumero);
        AChange(c);
        B().XiCours()->ModifierArticle_Untyped(ANumero, &c);
    }
    uint32_t Simple(TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree)
    {
        return F.Cours(TypeParenteCours::CoursSimple, AEtat, APlace, ADuree, test::TBaseEssaiVide::Semaines(1, 10));
    }
    // Creates an unplaced parent and one unplaced child per duration given, all over weeks 1 to
    // 10.
    uint32_t Famille(std::initializer_list<uint32_t> ADurees)
    {
        const uint32_t pere = F.Cours(TypeParenteCours::CoursPere, TypeEtatCours::APoser, 0, 1,
                                      test::TBaseEssaiVide::Semaines(1, 10));
        for (uint32_t d : ADurees)
            F.Parente(pere, F.Cours(TypeParenteCours::CoursFils, TypeEtatCours::APoser, 0, d,
                                    test::TBaseEssaiVide::Semaines(1, 10)));
        return pere;
    }
    // The closing bracket belongs to the searched text, so parent 1 is not mistaken for parent 12.
    // The journal keeps earlier cases, which is why the number is needed.
    bool Compacte(uint32_t APere)
    {
        return FServices.Cours->Journal.join(QLatin1Char(' ')).contains(QStringLiteral("CompacterTableau([%1]").arg(APere));
    }

    test::TBaseEssaiVide F;
    // Declared after the base and so destroyed before it: the base outlives the services attached
    // to it.
    test::TServicesEssai FServices;
};

TEST_F(Coherence, UnPereSansFamilleAGrouperEstCompacte)
{
    const struct
    {
        // One child is below the minimum of two, and two children of duration 1 are alike, so both
        // families are compacted. Durations 1 and 2 make the children not compactable, which only
        // corrects the stored compactability.
        std::initializer_list<uint32_t> Fils;
        bool Compacte;
    } cas[] = {{{1}, true}, {{1, 1}, true}, {{1, 2}, false}};
    for (const auto& c : cas) {
        const uint32_t pere = Famille(c.Fils);
        // Each meets a cause: a compaction, or children of different durations whose parent
        // did not yet know it could not be compacted.
        EXPECT_FALSE(VerifierCoherenceCours(B(), pere, true)) << c.Fils.size();
        EXPECT_EQ(Compacte(pere), c.Compacte) << c.Fils.size();
        // The cause stays on the parent's record (the fake service compacts nothing away).
        EXPECT_EQ(Cours(pere).CauseReparation.Contient(C::CompactageInvalide), c.Compacte) << c.Fils.size();
    }
}

TEST_F(Coherence, LesRelationsDeParenteInvalidesSontSupprimees)
{
    // A simple course named in a kinship relation, and a child whose parent is no parent.
    const uint32_t simple = Simple(TypeEtatCours::APoser, 0, 1);
    // The course on the other side of the relation; it stays simple, and so serves below as the
    // parent that is none.
    const uint32_t autre = Simple(TypeEtatCours::APoser, 0, 1);
    const uint32_t relation = F.Parente(simple, autre);
    EXPECT_FALSE(VerifierCoherenceCours(B(), simple, true));
    EXPECT_FALSE(B().XiRelationParenteCours()->Existe(relation));
    EXPECT_TRUE(Cours(simple).CauseReparation.Contient(C::RelationParenteInvalide));

    const uint32_t fils = F.Cours(TypeParenteCours::CoursFils, TypeEtatCours::APoser, 0, 1,
                                  test::TBaseEssaiVide::Semaines(1, 10));
    // The only relation of this child leads to a simple course. Once it is rejected none remains,
    // and the child becomes simple.
    const uint32_t faux = F.Parente(autre, fils);
    EXPECT_FALSE(VerifierCoherenceCours(B(), fils, true));
    EXPECT_FALSE(B().XiRelationParenteCours()->Existe(faux));
    EXPECT_EQ(Cours(fils).ParenteCours, TypeParenteCours::CoursSimple);
}

TEST_F(Coherence, LesSemainesDUnCoursSimple)
{
    // Weeks to place that miss the placed weeks take them in; a course that is not mobile
    // counts as many lessons as placed weeks.
    const uint32_t n = Simple(TypeEtatCours::Pose, 3, 1);
    // Weeks 1 to 5 joined with the placed weeks 1 to 10 give 1 to 10. The count of 4 is below 10
    // and passes the first limit, then becomes 10 because the course is not mobile.
    Changer(n, [](TypeCours& c) {
        c.DomainePotentiel = test::TBaseEssaiVide::Semaines(1, 5);
        c.NombreSemaines = 4;
    });
    EXPECT_FALSE(VerifierCoherenceCours(B(), n, true));
    EXPECT_TRUE(TypeDomaine::Egal(Cours(n).DomainePotentiel, test::TBaseEssaiVide::Semaines(1, 10)));
    EXPECT_EQ(Cours(n).NombreSemaines, 10u);

    // A sound course meets no cause.
    const uint32_t sain = Simple(TypeEtatCours::Pose, 3, 1);
    EXPECT_TRUE(VerifierCoherenceCours(B(), sain, true));
}

TEST_F(Coherence, UnCoursQuiDebordeDeSaJourneeEstDeplace)
{
    const TParametresTemps& t = *B().ParametresTemps();
    // Starts on the last place of the day with duration 2, so it ends one place too far.
    const uint32_t n = Simple(TypeEtatCours::Pose, t.PlacesParJour() - 1, 2);
    EXPECT_FALSE(VerifierCoherenceCours(B(), n, true));
    EXPECT_EQ(Cours(n).Place, t.NONPLACE());
    EXPECT_EQ(Cours(n).Etat, TypeEtatCours::EnEchec);
    EXPECT_TRUE(Cours(n).CauseReparation.Contient(C::PlaceInvalide));

    // Without repair the causes are recorded and the course stays as it is.
    const uint32_t m = Simple(TypeEtatCours::Pose, t.PlacesParJour() - 1, 2);
    EXPECT_FALSE(VerifierCoherenceCours(B(), m, false));
    EXPECT_EQ(Cours(m).Place, t.PlacesParJour() - 1);
}

TEST_F(Coherence, UnCoursMobileAuPlusNeufCentQuatreVingtDixNeufSeances)
{
    const uint32_t n = Simple(TypeEtatCours::APoser, 0, 1);
    // Superposable is needed here: otherwise the count would first be cut to the number of
    // potential weeks and the upper limit would not be reached.
    Changer(n, [](TypeCours& c) {
        c.CoursMobile = true;
        c.Fractionnement = TypeGenreFractionnement::Superposable;
        c.NombreSemaines = 1200;
    });
    EXPECT_FALSE(VerifierCoherenceCours(B(), n, true));
    EXPECT_EQ(Cours(n).NombreSemaines, 999u);
}

TEST_F(Coherence, SansContinuerLaBaseSArreteApresLaPremierePasseEnDefaut)
{
    const TParametresTemps& t = *B().ParametresTemps();
    // One fault for the course pass and, below, one for the later resource pass: whether the
    // second is seen shows how far the run went.
    const uint32_t cours = Simple(TypeEtatCours::Pose, t.PlacesParJour() - 1, 2);
    const uint32_t r = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("x"));
    TypeRessource res = B().XiRessource()->Get(r);
    res.Nom.clear();
    res.Code = QStringLiteral("DUP");
    B().XiRessource()->ModifierArticle_Untyped(r, &res);

    const struct
    {
        // Neither genre repairs, so the second case meets the same faults as the first. Only
        // AvecExtraction continues, which both reaches the resources and allows the course to be
        // collected.
        TypeGenreVerification Genre;
        bool RessourceVue;
    } cas[] = {{TypeGenreVerification::AvecArret, false}, {TypeGenreVerification::AvecExtraction, true}};
    for (const auto& c : cas) {
        std::set<uint32_t> extraits;
        TParcoursCoherence e;
        e.FixerGenre(c.Genre);
        e.CoursAExtraire = &extraits;
        e.VerificationComplete = true;
        VerifierBaseComplete(B(), e);
        EXPECT_TRUE(e.CausesTrouvees.Contient(C::PlaceInvalide));
        EXPECT_EQ(e.CausesTrouvees.Contient(C::NomRessourceVide), c.RessourceVue) << int(c.Genre);
        EXPECT_EQ(extraits.count(cours), c.Genre == TypeGenreVerification::AvecExtraction ? 1u : 0u);
    }
}

TEST_F(Coherence, UneRessourceSansNomPrendSonCodeOuLeNomDeRecuperation)
{
    const uint32_t r = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("x"));
    TypeRessource res = B().XiRessource()->Get(r);
    res.Nom.clear();
    res.Code = QStringLiteral("DUP");
    B().XiRessource()->ModifierArticle_Untyped(r, &res);
    const struct
    {
        // When the service accepts, the code is proposed as the name and nothing more. When it
        // refuses, the recovery name is tried next.
        bool Refus;
        QStringList Attendu;
    } cas[] = {{false, {QStringLiteral("ModifierNom(%1,\"DUP\")").arg(r)}},
               {true,
                {QStringLiteral("ModifierNom(%1,\"DUP\")").arg(r),
                 QStringLiteral("ModifierNom(%1,\"##Récupération§§\")").arg(r)}}};
    for (const auto& c : cas) {
        // Without this, the calls of the first case would be counted in the second.
        FServices.Ressource->Journal.clear();
        FServices.Ressource->Levee = c.Refus ? test::TypeLevee::Refus : test::TypeLevee::Aucune;
        TParcoursCoherence e;
        e.FixerGenre(TypeGenreVerification::AvecReparation);
        VerifierBaseComplete(B(), e);
        EXPECT_EQ(FServices.Ressource->Journal, c.Attendu);
        // The cause must be on the resource whether or not the service accepted the new name.
        EXPECT_TRUE(B().XiRessource()->Get(r).CauseReparation.Contient(C::NomRessourceVide));
    }
}

} // namespace
} // namespace orv
