/*
 * Checks when the evaluation cache calls its evaluator and what it answers when the evaluation
 * does not hold. The fixture replaces the solver with a function that records its arguments and
 * always proposes place 7, so the tests count the calls to tell a reuse from a new evaluation. The
 * cache under test is the one owned by the sheet.
 */
#include "operations/fiche/CacheEvaluation.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "rules/traitement/ParametresTraitement.h"
#include "operations/fiche/ContexteFicheCoursEssai.h"
#include "operations/fiche/FicheCours.h"
#include "solver/valeurs/ValPlaces.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TBaseEssaiVide;

// The arguments of one evaluator call, as the cache passed them on, hence with the locked weeks
// already removed.
struct TAppel
{
    uint32_t Cours;
    TypeDomaine Domaine;
    uint32_t Duree;
};

class CacheEvaluation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Weeks 1 to 20 become the processing weeks that GetEvaluation uses; the first test finds
        // them in the recorded call.
        Contexte.Sources.Affichees = TBaseEssaiVide::Semaines(1, 20);
        Fiche.AjouterLesCours({F.MathsA, F.FrancaisB});
        Fiche.CacheEvaluation().SetEvaluateur([this](uint32_t ACours, const TypeDomaine& ADomaine, uint32_t ADuree,
                                                     const TypeDomaine&, TValPlaces&, TypeEvaluationCours& AResultat) {
            Appels.push_back({ACours, ADomaine, ADuree});
            // The evaluator must write the course number: left at 0, the cache would treat the
            // result as invalid.
            AResultat.NumeroCours = ACours;
            AResultat.MeilleurePlace = 7;
            // Read at each call, so a test can change Possible after SetUp.
            AResultat.MeilleurePlacePossible = Possible;
        });
    }
    // What a course service does to the record: its modification date moves.
    void ModifierParService(uint32_t ACours)
    {
        TypeCours c = F.Base->XiCours()->Get(ACours);
        // The cache compares the dates for equality, so any shift is enough to make the evaluation
        // stale.
        c.DateModif = TDateTime(c.DateModif.Valeur() + 1);
        F.Base->XiCours()->ModifierArticle(ACours, c);
    }
    uint32_t NonPlace() const { return F.Base->ParametresTemps()->NONPLACE(); }

    // The order matters: Fiche is built from F and Contexte, so they are declared before it and
    // destroyed after it.
    test::TBaseEssaiRelations F;
    test::TContexteFicheCoursEssai Contexte;
    TypeFicheCours Fiche{*F.Base, Contexte};
    std::vector<TAppel> Appels;
    bool Possible = true;
};

TEST_F(CacheEvaluation, AValidEvaluationIsReusedUntilTheCourseChanges)
{
    TCacheEvaluation& cache = Fiche.CacheEvaluation();
    EXPECT_EQ(cache.GetEvaluation(F.MathsA).MeilleurePlace, 7u);
    EXPECT_EQ(cache.GetEvaluation(F.MathsA).MeilleurePlace, 7u);
    // Two questions, one call: the second answer came from the cache.
    ASSERT_EQ(Appels.size(), 1u);
    EXPECT_EQ(Appels[0].Domaine.Masquee(), TBaseEssaiVide::Semaines(1, 20).Masquee());
    ModifierParService(F.MathsA);
    EXPECT_FALSE(cache.EvaluationValide());
    (void)cache.GetEvaluation(F.MathsA);
    EXPECT_EQ(Appels.size(), 2u);
    // Another course replaces the evaluation.
    (void)cache.GetEvaluation(F.FrancaisB);
    EXPECT_EQ(Appels.size(), 3u);
}

TEST_F(CacheEvaluation, ACourseTakenOffTheSheetIsInvalid)
{
    TCacheEvaluation& cache = Fiche.CacheEvaluation();
    (void)cache.GetEvaluation(F.MathsA);
    EXPECT_TRUE(cache.EvaluationValide());
    Fiche.SoustraireLesCours({F.MathsA});
    EXPECT_FALSE(cache.EvaluationValide());
    EXPECT_FALSE(cache.PlacePossible(7));
    EXPECT_TRUE(cache.MeilleurDomaine(7).EstVide());
    // The evaluator runs again for the removed course, but its result is refused, hence course 0
    // and the no-place value in place of 7.
    const TypeEvaluationCours e = cache.GetEvaluation(F.MathsA);
    EXPECT_EQ(e.NumeroCours, 0u);
    EXPECT_EQ(e.MeilleurePlace, NonPlace());
}

TEST_F(CacheEvaluation, NoPossibleBestPlaceGivesTheNoPlaceValueExceptOnAGivenDomain)
{
    Possible = false;
    TCacheEvaluation& cache = Fiche.CacheEvaluation();
    // The same evaluator result is read in two ways: GetEvaluation replaces the impossible place
    // 7, while the question on given weeks returns it untouched.
    EXPECT_EQ(cache.GetEvaluation(F.MathsA).MeilleurePlace, NonPlace());
    EXPECT_EQ(cache.GetEvaluationSurDomaine(F.MathsA, TBaseEssaiVide::Semaines(1, 4), 0).MeilleurePlace, 7u);
}

TEST_F(CacheEvaluation, DomainAndDurationDecideAReevaluation)
{
    TCacheEvaluation& cache = Fiche.CacheEvaluation();
    const TypeDomaine semaines = TBaseEssaiVide::Semaines(1, 4);
    (void)cache.GetEvaluationSurDomaine(F.MathsA, semaines, 2);
    (void)cache.GetEvaluationSurDomaine(F.MathsA, semaines, 2);
    // The second identical question adds no call. A duration of 3 brings the second call, and week
    // 5 added to the domain the third.
    EXPECT_EQ(Appels.size(), 1u);
    (void)cache.GetEvaluationSurDomaine(F.MathsA, semaines, 3);
    EXPECT_EQ(Appels.size(), 2u);
    EXPECT_EQ(Appels.back().Duree, 3u);
    (void)cache.GetEvaluationSurDomaine(F.MathsA, TBaseEssaiVide::Semaines(1, 5), 3);
    EXPECT_EQ(Appels.size(), 3u);
    // GetEvaluation takes any valid evaluation of the same course.
    (void)cache.GetEvaluation(F.MathsA);
    EXPECT_EQ(Appels.size(), 3u);
    // After this the course, its date and its place on the sheet are unchanged, so the fourth call
    // can only come from the explicit invalidation.
    cache.InvaliderEvaluation();
    (void)cache.GetEvaluation(F.MathsA);
    EXPECT_EQ(Appels.size(), 4u);
}

TEST_F(CacheEvaluation, LockedWeeksAreNeverEvaluated)
{
    // Weeks 2 and 3 are locked out of the four asked, so the evaluator must receive weeks 1 and 4.
    F.Base->ParametresTemps()->SetDomaineVerrouillage(TBaseEssaiVide::Semaines(2, 3));
    Fiche.CacheEvaluation().EvaluerCoursDeGrille(F.MathsA, TBaseEssaiVide::Semaines(1, 4), 0, DomaineVide);
    ASSERT_EQ(Appels.size(), 1u);
    EXPECT_EQ(Appels[0].Domaine.Masquee(), TBaseEssaiVide::SemainesDe({1, 4}).Masquee());
}

} // namespace
} // namespace orv
