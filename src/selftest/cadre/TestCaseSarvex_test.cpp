// The program's test-case base: a failed check records the set-up's seed under the test's full
// name and says it first in its message; the next set-up of that test replays the seed once; a
// pass or another exception records nothing new.

#include "selftest/cadre/TestCaseSarvex.h"

#include "platform/rtl/Random.h"
#include "selftest/cadre/TestNonImplemente.h"
#include "selftest/cadre/TestResult.h"
#include "selftest/cadre/TestSuite.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

// What the next runs of Tirer do: fail (true) or pass, one entry a run; and what they drew.
struct TScenario
{
    std::vector<bool> Echecs;
    std::vector<uint32_t> Tirages;
};

TScenario& Scenario()
{
    static TScenario scenario;
    return scenario;
}

class TCasGraine : public TTestCaseSarvex
{
    ORV_TESTS_PUBLIES(TCasGraine, Tirer, Lever, NonEcrit)
    void Tirer()
    {
        Scenario().Tirages.push_back(Random(1000000u));
        const bool echec = Scenario().Echecs.at(Scenario().Tirages.size() - 1);
        Check(!echec, QStringLiteral("tirage refusé"));
    }
    void Lever() { throw EInvalidOperation(QStringLiteral("panne")); }
    void NonEcrit() { throw ETestNonImplemente(QStringLiteral("à écrire")); }
};

class CasDeTestSarvex : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FGraine = RandSeed();
        ReinitialiserStatistiquesTests();
        Scenario() = {};
    }
    void TearDown() override
    {
        ReinitialiserStatistiquesTests();
        Scenario() = {};
        SetRandSeed(FGraine);
    }

    // Runs one method of TCasGraine with the generator at ADepart; answers the result.
    Possede<TTestResult> Executer(const char* AMethode, int32_t ADepart)
    {
        Possede<TTestSuite> suite = TTestSuite::DeClasse<TCasGraine>();
        for (TTest* t : suite->Tests())
            t->SetEnabled(t->GetName() == QLatin1String(AMethode));
        SetRandSeed(ADepart);
        auto resultat = FairePossede<TTestResult>();
        resultat->Run(*suite);
        return resultat;
    }

    static inline const QString Nom = QStringLiteral("TestCaseSarvex_test.TCasGraine.Tirer");

private:
    int32_t FGraine = 0;
};

TEST_F(CasDeTestSarvex, UnEchecGardeLaGraineEtLaDitEnTeteDeSonMessage)
{
    EXPECT_FALSE(CasDeTestsConstruits());
    Scenario().Echecs = {true};
    const Possede<TTestResult> r = Executer("Tirer", -1234);
    EXPECT_TRUE(CasDeTestsConstruits());
    ASSERT_EQ(r->FailureCount(), 1);
    EXPECT_EQ(r->Failures()[0]->ThrownExceptionMessage(), QStringLiteral("RandSeedSetup: -1234 tirage refusé"));
    ASSERT_EQ(StatistiquesTests().size(), 1u);
    EXPECT_EQ(StatistiquesTests().at(Nom).FRandSeed, -1234);
    EXPECT_TRUE(StatistiquesTests().at(Nom).FLastFailed);
}

// Each row: the generator's seed before the run, whether the run fails; then the seed the test
// ran with and the record left.
TEST_F(CasDeTestSarvex, LeSetUpRejoueLaGraineDUnEchecUneFois)
{
    struct TPassage
    {
        int32_t Depart;
        bool Echec;
        int32_t GraineSetUp;
        int32_t GraineGardee;
        bool DernierEchec;
    };
    const TPassage passages[] = {
        {111, true, 111, 111, true},    // fails: kept
        {222, true, 111, 111, true},    // replayed, fails again: the same seed
        {333, false, 111, 111, false},  // replayed, passes: no longer last failed
        {444, true, 444, 444, true},    // a later failure keeps its own set-up's seed
        {555, false, 444, 444, false},
        {666, false, 666, 444, false},  // nothing to replay any more
    };
    Scenario().Echecs = {true, true, false, true, false, false};
    std::vector<uint32_t> attendus;
    for (const TPassage& p : passages) {
        SCOPED_TRACE(p.Depart);
        SetRandSeed(p.GraineSetUp);
        attendus.push_back(Random(1000000u));
        const Possede<TTestResult> r = Executer("Tirer", p.Depart);
        EXPECT_EQ(r->FailureCount(), p.Echec ? 1 : 0);
        EXPECT_EQ(StatistiquesTests().at(Nom).FRandSeed, p.GraineGardee);
        EXPECT_EQ(StatistiquesTests().at(Nom).FLastFailed, p.DernierEchec);
    }
    EXPECT_EQ(Scenario().Tirages, attendus) << "a replayed run draws what the failed run drew";
}

TEST_F(CasDeTestSarvex, UneAutreExceptionNeGardeRien)
{
    for (const char* methode : {"Lever", "NonEcrit"}) {
        const Possede<TTestResult> r = Executer(methode, 99);
        EXPECT_EQ(r->ErrorCount(), 1) << methode;
        EXPECT_EQ(r->FailureCount(), 0) << methode;
        EXPECT_TRUE(r->Errors()[0]->ThrownExceptionMessage().indexOf(QStringLiteral("RandSeedSetup")) < 0);
    }
    EXPECT_TRUE(StatistiquesTests().empty());
}

TEST_F(CasDeTestSarvex, UnNomExactementEgalSeulEstRejoue)
{
    // Another case of the name, and a record that is not last failed, replay nothing.
    StatistiquesTests()[QStringLiteral("testcasesarvex_test.TCasGraine.Tirer")] = {7, true};
    Scenario().Echecs = {false};
    SetRandSeed(500);
    const uint32_t attendu = Random(1000000u);
    const Possede<TTestResult> r = Executer("Tirer", 500);
    EXPECT_TRUE(r->WasSuccessful());
    ASSERT_EQ(Scenario().Tirages.size(), 1u);
    EXPECT_EQ(Scenario().Tirages[0], attendu);
    EXPECT_TRUE(StatistiquesTests().at(QStringLiteral("testcasesarvex_test.TCasGraine.Tirer")).FLastFailed);
}

} // namespace
} // namespace orv
