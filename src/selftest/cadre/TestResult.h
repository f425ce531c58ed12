#pragma once
// TTestResult: runs a test (a suite and everything under it) and keeps what came of it: the
// number of test cases run, the failures (checks that did not hold, ETestFailure) and the errors
// (any other exception), each a record its listeners receive as it happens (TestListener.h).
//
//   TTestResult resultat;
//   resultat.AddListener(rapport);          // not owned; AddListener(Possede<...>) owns
//   resultat.Run(*suite);
//   if (!resultat.WasSuccessful()) ... resultat.Failures() ... resultat.Errors() ...
//
// A test case runs SetUp, its method when SetUp went through, then TearDown in every case; each
// of the three that raises is one failure or error of the test (a set-up's or a tear-down's
// message says so). Stop ends the run after the test in progress. Times come from the result's
// clock, in milliseconds (a steady clock unless a test gives its own).
//
// Threads: the thread that runs the tests.

#include "platform/rtl/Possede.h"
#include "selftest/cadre/TestFailure.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

namespace orv {

class ITestListener;
class TTest;

class TTestResult
{
public:
    TTestResult();
    virtual ~TTestResult();
    TTestResult(const TTestResult&) = delete;
    TTestResult& operator=(const TTestResult&) = delete;

    // Listeners are told in the order they were added.
    void AddListener(ITestListener& AListener);
    void AddListener(Possede<ITestListener> AListener);

    // The whole run: TestingStarts, the test, TestingEnds.
    void Run(TTest& ATest);
    // One test of the run, unless the run was stopped or the test should not run.
    void RunTest(TTest& ATest);
    bool ShouldRunTest(TTest& ATest);
    void Stop() { FStop = true; }
    bool ShouldStop() const { return FStop; }

    int32_t RunCount() const { return FRunCount; }
    int32_t ErrorCount() const { return int32_t(FErrors.size()); }
    int32_t FailureCount() const { return int32_t(FFailures.size()); }
    bool WasSuccessful() const { return FErrors.empty() && FFailures.empty(); }
    const std::vector<Possede<TTestFailure>>& Errors() const { return FErrors; }
    const std::vector<Possede<TTestFailure>>& Failures() const { return FFailures; }

    // The clock the tests are timed with, in milliseconds.
    void SetHorloge(std::function<int64_t()> AHorloge) { FHorloge = std::move(AHorloge); }

    // What the tests report as they run (TestCase.cpp, TestSuite.cpp).
    void StartSuite(TTest& ASuite);
    void EndSuite(TTest& ASuite);
    void StartTest(TTest& ATest);
    void EndTest(TTest& ATest);
    void AddSuccess(TTest& ATest);
    // A record of the exception, kept and handed to the listeners; answers it.
    virtual TTestFailure& AddError(TTest& ATest, std::exception_ptr AException, const QString& AMessage);
    TTestFailure& AddFailure(TTest& ATest, std::exception_ptr AException, const QString& AMessage);

protected:
    const std::vector<ITestListener*>& Listeners() const { return FListeners; }

private:
    std::vector<ITestListener*> FListeners;
    std::vector<Possede<ITestListener>> FListenersPossedes;
    std::vector<Possede<TTestFailure>> FErrors;
    std::vector<Possede<TTestFailure>> FFailures;
    std::function<int64_t()> FHorloge;
    int32_t FRunCount = 0;
    bool FStop = false;
};

} // namespace orv
