#pragma once
// TTestCaseSarvex: the base of the program's own test cases, whose data is drawn from the
// process-wide generator (platform/rtl/Random.h) and is thus worth a failure only when it can be
// drawn again. Each test keeps the generator's seed as its set-up ends; a failed check records
// that seed under the test's full name and prefixes its message with it ("RandSeedSetup: 1234 "
// and the message); the next set-up of a test recorded as last failed, in this run or a later
// one (the records live in "UnitTestRandSeeds.txt", FichierGrainesTests.h), first sets the
// generator back to that seed, so that the test draws the same data again.
//
//   class TTestAbsences : public TTestCaseSarvex { ORV_TESTS_PUBLIES(TTestAbsences, TesterCreer) ... };
//
// Subclasses call SetUp first and TearDown last of their own. Only failed checks record a seed:
// a test that raises any other exception leaves its record as it was. A test raising
// ETestNonImplemente (TestNonImplemente.h) is not written yet.
//
// Threads: the thread that runs the tests.

#include "platform/rtl/Possede.h"
#include "selftest/cadre/TestCase.h"

#include <QString>

#include <cstdint>
#include <map>

namespace orv {

class TTestAssertionHandler;

class TTestCaseSarvex : public TTestCase
{
public:
    // The record of one test.
    struct TStatsTest
    {
        // The seed at the set-up of the last failing run.
        int32_t FRandSeed = 0;
        // That run failed and was not replayed since.
        bool FLastFailed = false;
    };

    // Every construction tells the process that test cases were built (CasDeTestsConstruits).
    TTestCaseSarvex();
    ~TTestCaseSarvex() override;

    [[noreturn]] void Fail(const QString& AMessage) override;

    int32_t RandomSeedSetup() const { return FRandomSeedSetup; }

protected:
    void SetUp() override;
    void TearDown() override;

    // The generator's seed as the set-up ended.
    int32_t FRandomSeedSetup = 0;
    Possede<TTestAssertionHandler> FAssertHandler;
};

// The records by full test name (compared exactly), in ordinal order of the names.
using TStatistiquesTests = std::map<QString, TTestCaseSarvex::TStatsTest>;

// The process's records (loaded by ChargerGrainesTests).
TStatistiquesTests& StatistiquesTests();
// True once a test case was built in this process.
bool CasDeTestsConstruits();
// For tests of this framework: no record, no test case built.
void ReinitialiserStatistiquesTests();

} // namespace orv
