/*
 * Ties each test to the seed its random data starts from, through one process-wide map keyed by
 * full test name. Fail writes the entry, and the next SetUp of the same name reads it and puts the
 * seed back. SetUp must therefore run before the test draws anything.
 */
#include "selftest/cadre/TestCaseSarvex.h"

#include "platform/rtl/Random.h"
#include "selftest/cadre/Messages.h"
#include "selftest/cadre/TestAssertionHandler.h"

namespace orv {

namespace {

struct TEtatStatistiques
{
    TStatistiquesTests Statistiques;
    bool CasConstruits = false;
};

TEtatStatistiques& Etat()
{
    static TEtatStatistiques etat;
    return etat;
}

} // namespace

TStatistiquesTests& StatistiquesTests()
{
    return Etat().Statistiques;
}

bool CasDeTestsConstruits()
{
    return Etat().CasConstruits;
}

void ReinitialiserStatistiquesTests()
{
    Etat() = {};
}

TTestCaseSarvex::TTestCaseSarvex() : FAssertHandler(FairePossede<TTestAssertionHandler>())
{
    Etat().CasConstruits = true;
}

TTestCaseSarvex::~TTestCaseSarvex() = default;

void TTestCaseSarvex::SetUp()
{
    TTestCase::SetUp();
    const auto it = StatistiquesTests().find(NomCompletTest());
    if (it != StatistiquesTests().end() && it->second.FLastFailed) {
        SetRandSeed(it->second.FRandSeed);
        // Cleared before the body runs: a replay that passes leaves it false, and only another
        // failed check sets it again.
        it->second.FLastFailed = false;
    }
    // Read after the possible replay, so that a second failure records the replayed seed and not
    // the one the generator had before.
    FRandomSeedSetup = RandSeed();
    FAssertHandler->StartCapture();
}

void TTestCaseSarvex::TearDown()
{
    TTestCase::TearDown();
    FAssertHandler->StopCapture();
}

void TTestCaseSarvex::Fail(const QString& AMessage)
{
    const QString message =
        QString::fromUtf8(MessagesCadreTests::PrefixeGraine) + QString::number(FRandomSeedSetup) + QLatin1Char(' ') + AMessage;
    try {
        StatistiquesTests()[NomCompletTest()] = TStatsTest{FRandomSeedSetup, true};
    } catch (...) {
        // The failure is reported all the same.
    }
    TTestCase::Fail(message);
}

} // namespace orv
