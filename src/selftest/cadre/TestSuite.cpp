/*
 * Runs the tests a suite owns in the order they were added, each through the result, which may
 * refuse it.
 */
#include "selftest/cadre/TestSuite.h"

#include "selftest/cadre/TestResult.h"

namespace orv {

TTestSuite::TTestSuite(QString AName) : TTest(std::move(AName)) {}

TTestSuite::~TTestSuite() = default;

void TTestSuite::AddTest(Possede<TTest> ATest)
{
    FTests.push_back(std::move(ATest));
}

std::vector<TTest*> TTestSuite::Tests() const
{
    std::vector<TTest*> tests;
    tests.reserve(FTests.size());
    for (const Possede<TTest>& t : FTests)
        tests.push_back(t.get());
    return tests;
}

void TTestSuite::RunTest(TTestResult& AResult)
{
    AResult.StartSuite(*this);
    for (const Possede<TTest>& t : FTests) {
        if (AResult.ShouldStop())
            break;
        AResult.RunTest(*t);
    }
    // Also reached after a stop, so listeners get the EndSuite that matches their StartSuite.
    AResult.EndSuite(*this);
}

} // namespace orv
