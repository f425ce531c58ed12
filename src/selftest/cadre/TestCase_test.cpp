// The test framework: published methods run in order between SetUp and TearDown, named for the
// reports; what a check, an exception, a failed set-up or tear-down give; suites inside suites,
// disabled tests, the listeners' events and a stopped run.

#include "selftest/cadre/TestCase.h"

#include "selftest/cadre/TestListener.h"
#include "selftest/cadre/TestResult.h"
#include "selftest/cadre/TestSuite.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace orv {
namespace {

// What the test objects did, in order.
QStringList& Journal()
{
    static QStringList journal;
    return journal;
}

// Gives each kind of outcome: Reussir and ReussirAussi pass, EchouerCheck and EchouerEgalite fail
// a check, Lever raises another exception. The tests below pick these methods by index and expect
// their journal in this order, so moving a name in the macro shifts both.
class TCasJournal : public TTestCase
{
    ORV_TESTS_PUBLIES(TCasJournal, Reussir, EchouerCheck, Lever, EchouerEgalite, ReussirAussi)
    void Reussir() { Journal() << QStringLiteral("Reussir"); }
    void EchouerCheck()
    {
        Journal() << QStringLiteral("EchouerCheck");
        Check(false, QStringLiteral("condition fausse"));
        // Not reached, since the check before it raises; the expected journal, which lacks this
        // entry, shows that a failed check ends the body.
        Journal() << QStringLiteral("après l'échec");
    }
    // Not an ETestFailure, so it counts as an error. It writes nothing to the journal, where only
    // its set-up and tear-down appear.
    void Lever() { throw EConvertError(QStringLiteral("texte illisible")); }
    // A signed and an unsigned integer take the template overload, which compares them by value
    // and prints both in the message.
    void EchouerEgalite() { CheckEquals(3, 4u, QStringLiteral("compte")); }
    void ReussirAussi()
    {
        CheckEquals(QStringLiteral("a"), QStringLiteral("a"));
        // Equal values of different widths pass.
        CheckEquals(-1, -1LL);
        // In binary floating point the sum is off 0.3 by about 5.6e-17: an exact comparison would
        // fail, the 1e-12 gap lets it pass.
        CheckEquals(0.1 + 0.2, 0.3, 1e-12);
        CheckNotNull(this);
    }

protected:
    void SetUp() override { Journal() << QStringLiteral("SetUp ") + GetName(); }
    void TearDown() override { Journal() << QStringLiteral("TearDown ") + GetName(); }
};

// A set-up or a tear-down that fails, as the test's name asks.
class TCasPreparation : public TTestCase
{
    ORV_TESTS_PUBLIES(TCasPreparation, SetUpEchoue, TearDownLeve)
    void SetUpEchoue() { Journal() << QStringLiteral("corps SetUpEchoue"); }
    void TearDownLeve() { Journal() << QStringLiteral("corps TearDownLeve"); }

protected:
    void SetUp() override
    {
        // Raised before the body, which is then skipped: "corps SetUpEchoue" must not reach the
        // journal.
        if (GetName() == QStringLiteral("SetUpEchoue"))
            Fail(QStringLiteral("base absente"));
    }
    void TearDown() override
    {
        // Written before the throw, so that the journal shows the tear-down was entered for both
        // tests.
        Journal() << QStringLiteral("TearDown ") + GetName();
        if (GetName() == QStringLiteral("TearDownLeve"))
            throw EInvalidOperation(QStringLiteral("transaction perdue"));
    }
};

// Writes each event as one line of text, so that a whole run is compared as a list, order
// included. Refuse names the one test or suite that ShouldRunTest turns down.
class TEcouteJournal : public ITestListener
{
public:
    QStringList Evenements;
    QString Refuse;

    void AddSuccess(TTest& ATest) override { Evenements << QStringLiteral("succès ") + ATest.GetName(); }
    void AddError(TTestFailure& AErreur) override
    {
        Evenements << QStringLiteral("erreur %1 %2 : %3")
                          .arg(AErreur.FailedTest().GetName(), AErreur.ThrownExceptionName(), AErreur.ThrownExceptionMessage());
    }
    void AddFailure(TTestFailure& AEchec) override
    {
        Evenements << QStringLiteral("échec %1 : %2").arg(AEchec.FailedTest().GetName(), AEchec.ThrownExceptionMessage());
    }
    bool ShouldRunTest(TTest& ATest) override { return ATest.GetName() != Refuse; }
    void StartSuite(TTest& ASuite) override { Evenements << QStringLiteral("suite ") + ASuite.GetName(); }
    void EndSuite(TTest& ASuite) override { Evenements << QStringLiteral("fin suite ") + ASuite.GetName(); }
    void StartTest(TTest& ATest) override { Evenements << QStringLiteral("test ") + ATest.GetName(); }
    void EndTest(TTest& ATest) override { Evenements << QStringLiteral("fin test ") + ATest.GetName(); }
    void TestingStarts() override { Evenements << QStringLiteral("début"); }
    void TestingEnds(TTestResult& AResult) override { Evenements << QStringLiteral("fin %1").arg(AResult.RunCount()); }
};

// The journal is static and shared by all the tests here, so it is emptied on both sides of each
// one.
class CadreTests : public ::testing::Test
{
protected:
    void SetUp() override { Journal().clear(); }
    void TearDown() override { Journal().clear(); }
};

TEST_F(CadreTests, LesMethodesPublieesTournentDansLOrdreEntreSetUpEtTearDown)
{
    Possede<TTestSuite> suite = TTestSuite::DeClasse<TCasJournal>();
    EXPECT_EQ(suite->GetName(), QStringLiteral("TCasJournal"));
    ASSERT_EQ(suite->Tests().size(), 5u);
    EXPECT_EQ(suite->CountTestCases(), 5);
    auto* premier = dynamic_cast<TTestCase*>(suite->Tests()[0]);
    ASSERT_NE(premier, nullptr);
    // The unit part comes from the file where the macro is expanded, here this one without its
    // extension.
    EXPECT_EQ(premier->NomCompletTest(), QStringLiteral("TestCase_test.TCasJournal.Reussir"));

    TTestResult resultat;
    resultat.Run(*suite);
    // Each of the five tests keeps its SetUp and TearDown pair, whatever its body did; Lever and
    // the two equality tests add no entry of their own.
    EXPECT_EQ(Journal(), (QStringList{"SetUp Reussir", "Reussir", "TearDown Reussir", "SetUp EchouerCheck", "EchouerCheck",
                                      "TearDown EchouerCheck", "SetUp Lever", "TearDown Lever", "SetUp EchouerEgalite",
                                      "TearDown EchouerEgalite", "SetUp ReussirAussi", "TearDown ReussirAussi"}));
    // A test counts as run whatever its outcome: 2 passed, 2 failed and 1 in error make 5.
    EXPECT_EQ(resultat.RunCount(), 5);
    ASSERT_EQ(resultat.FailureCount(), 2);
    ASSERT_EQ(resultat.ErrorCount(), 1);
    EXPECT_FALSE(resultat.WasSuccessful());
    EXPECT_EQ(resultat.Failures()[0]->ThrownExceptionMessage(), QStringLiteral("condition fausse"));
    // The check's own message comes first, then ", " and the detail with both values.
    EXPECT_EQ(resultat.Failures()[1]->ThrownExceptionMessage(), QStringLiteral("compte, attendu : <3> mais obtenu : <4>"));
    EXPECT_TRUE(resultat.Failures()[1]->EstDeClasse<ETestFailure>());
    EXPECT_EQ(resultat.Errors()[0]->ThrownExceptionName(), QStringLiteral("EConvertError"));
    EXPECT_EQ(resultat.Errors()[0]->ThrownExceptionMessage(), QStringLiteral("texte illisible"));
    // The error refers to the test object itself, not to a copy: index 2 is Lever.
    EXPECT_EQ(&resultat.Errors()[0]->FailedTest(), suite->Tests()[2]);
}

TEST_F(CadreTests, UnSetUpOuUnTearDownQuiEchoueEstUnEchecDuTest)
{
    Possede<TTestSuite> suite = TTestSuite::DeClasse<TCasPreparation>();
    TTestResult resultat;
    TEcouteJournal ecoute;
    resultat.AddListener(ecoute);
    resultat.Run(*suite);
    // The body of a test whose set-up failed is not run; its tear-down is.
    EXPECT_EQ(Journal(), (QStringList{"TearDown SetUpEchoue", "corps TearDownLeve", "TearDown TearDownLeve"}));
    // The prefix names the step that raised. TearDownLeve gets no success event although its body
    // passed, because success is told only after the tear-down. Both tests still count as run,
    // hence "fin 2".
    EXPECT_EQ(ecoute.Evenements,
              (QStringList{"début", "suite TCasPreparation", "test SetUpEchoue",
                           "échec SetUpEchoue : Échec de SetUp : base absente", "fin test SetUpEchoue",
                           "test TearDownLeve", "erreur TearDownLeve EInvalidOperation : Échec de TearDown : transaction perdue",
                           "fin test TearDownLeve", "fin suite TCasPreparation", "fin 2"}));
}

TEST_F(CadreTests, LesSuitesSImbriquentEtUnTestDesactiveNeTournePas)
{
    // The tree is Racine over Sous and TCasPreparation, with TCasJournal inside Sous.
    auto racine = FairePossede<TTestSuite>(QStringLiteral("Racine"));
    auto sous = FairePossede<TTestSuite>(QStringLiteral("Sous"));
    Possede<TTestSuite> classe = TTestSuite::DeClasse<TCasJournal>();
    // The three tests that would not pass are turned off, which leaves Reussir and ReussirAussi.
    classe->Tests()[1]->SetEnabled(false); // EchouerCheck
    classe->Tests()[2]->SetEnabled(false); // Lever
    classe->Tests()[3]->SetEnabled(false); // EchouerEgalite
    sous->AddTest(std::move(classe));
    // Taken before the move, which empties sous; the suite itself lives on under racine, so the
    // pointer stays good for the second run.
    TTestSuite* desactivee = sous.get();
    racine->AddTest(std::move(sous));
    racine->AddTest(TTestSuite::DeClasse<TCasPreparation>());
    // 5 cases of TCasJournal and 2 of TCasPreparation.
    EXPECT_EQ(racine->CountTestCases(), 7);
    // 5 - 3 disabled + 2 = 4. What a listener refuses plays no part in this count.
    EXPECT_EQ(racine->CountEnabledTestCases(), 4);

    TTestResult resultat;
    TEcouteJournal ecoute;
    // A refused suite leaves no trace in the events, neither its own start and end nor its tests;
    // the run counts only the 2 enabled tests of TCasJournal.
    ecoute.Refuse = QStringLiteral("TCasPreparation");
    resultat.AddListener(ecoute);
    resultat.Run(*racine);
    EXPECT_EQ(ecoute.Evenements,
              (QStringList{"début", "suite Racine", "suite Sous", "suite TCasJournal", "test Reussir", "succès Reussir",
                           "fin test Reussir", "test ReussirAussi", "succès ReussirAussi", "fin test ReussirAussi",
                           "fin suite TCasJournal", "fin suite Sous", "fin suite Racine", "fin 2"}));
    // Tests that are disabled or refused do not spoil the success, though those of TCasPreparation
    // would have gone wrong.
    EXPECT_TRUE(resultat.WasSuccessful());

    // Turns off the two tests still enabled under Sous without touching their own flags: 4 - 2 =
    // 2.
    desactivee->SetEnabled(false);
    EXPECT_EQ(racine->CountEnabledTestCases(), 2);
    TTestResult second;
    // Without the listener nothing is refused, so TCasPreparation runs this time; its two tests go
    // wrong but count as run.
    second.Run(*racine);
    EXPECT_EQ(second.RunCount(), 2) << "only TCasPreparation's two tests";
}

TEST_F(CadreTests, UnArretFinitLeTestEnCoursEtNeLanceRienDApres)
{
    Possede<TTestSuite> suite = TTestSuite::DeClasse<TCasJournal>();
    TTestResult resultat;
    // Asks for the stop from inside the run, as the second of the five tests ends.
    struct TArret : ITestListener
    {
        TTestResult* Resultat = nullptr;
        void EndTest(TTest& ATest) override
        {
            if (ATest.GetName() == QStringLiteral("EchouerCheck"))
                Resultat->Stop();
        }
    } arret;
    arret.Resultat = &resultat;
    resultat.AddListener(arret);
    resultat.Run(*suite);
    EXPECT_TRUE(resultat.ShouldStop());
    // Reussir and EchouerCheck ran; Lever, next in order, did not start.
    EXPECT_EQ(resultat.RunCount(), 2);
    // The tear-down comes before the end event, so the stop cannot cut it off.
    EXPECT_EQ(Journal().last(), QStringLiteral("TearDown EchouerCheck"));
}

TEST_F(CadreTests, LesTempsViennentDeLHorlogeDuResultat)
{
    Possede<TTestSuite> suite = TTestSuite::DeClasse<TCasJournal>();
    TTestResult resultat;
    int64_t maintenant = 1000;
    // Each reading of the clock moves it 5 ms on.
    resultat.SetHorloge([&maintenant] { return maintenant += 5; });
    resultat.Run(*suite);
    // A test's start and stop are two readings in a row, hence 5 ms, for the failing tests as
    // well. One more reading inside a test would change the figure.
    for (const TTest* t : suite->Tests())
        EXPECT_EQ(t->ElapsedTestTime(), 5) << t->GetName().toStdString();
    // Its own start and end, and two readings per test between them.
    EXPECT_EQ(suite->ElapsedTestTime(), 5 * 11);
}

} // namespace
} // namespace orv
