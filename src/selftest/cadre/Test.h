#pragma once
// TTest: one node of the tree of tests a run goes through: a test case (one published method of
// a test class, TestCase.h) or a suite holding tests (TestSuite.h). A test result runs it
// (TestResult.h), which times it and tells its listeners; a disabled test is not run, nor
// anything under it.
//
// Threads: the thread that runs the tests.

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TTestResult;

class TTest
{
public:
    virtual ~TTest();
    TTest(const TTest&) = delete;
    TTest& operator=(const TTest&) = delete;

    // A test case's method name, a suite's own name.
    const QString& GetName() const { return FName; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool AEnabled) { FEnabled = AEnabled; }

    virtual bool EstSuite() const { return false; }
    // The tests a suite holds, in order; none for a test case.
    virtual std::vector<TTest*> Tests() const { return {}; }
    // The test cases of this test and of every test under it, then only the enabled ones (under
    // enabled suites).
    int32_t CountTestCases() const;
    int32_t CountEnabledTestCases() const;

    // The milliseconds the last run of the test took (set-up and tear-down included); 0 before.
    int64_t ElapsedTestTime() const { return FStopTime - FStartTime; }

protected:
    explicit TTest(QString AName = {}) : FName(std::move(AName)) {}
    void SetName(QString AName) { FName = std::move(AName); }

    // Runs the test into the result: its events, its checks, its outcome.
    virtual void RunTest(TTestResult& AResult) = 0;

private:
    friend class TTestResult;

    QString FName;
    bool FEnabled = true;
    int64_t FStartTime = 0;
    int64_t FStopTime = 0;
};

} // namespace orv
