#pragma once
// ITestListener: what a test result tells as it runs, in this order: TestingStarts; for each
// suite StartSuite, the tests under it, EndSuite; for each test case StartTest, then AddFailure
// and AddError for each thing that went wrong (or AddSuccess when nothing did), then EndTest;
// finally TestingEnds. Before each test, ShouldRunTest: a test any listener refuses is not run.
// Every operation does nothing by default.
//
// Threads: the thread that runs the tests.

namespace orv {

class TTest;
class TTestFailure;
class TTestResult;

class ITestListener
{
public:
    virtual ~ITestListener() = default;

    virtual void AddSuccess(TTest& ATest) {}
    virtual void AddError(TTestFailure& AError) {}
    virtual void AddFailure(TTestFailure& AFailure) {}
    virtual bool ShouldRunTest(TTest& ATest) { return true; }
    virtual void StartSuite(TTest& ASuite) {}
    virtual void EndSuite(TTest& ASuite) {}
    virtual void StartTest(TTest& ATest) {}
    virtual void EndTest(TTest& ATest) {}
    virtual void TestingStarts() {}
    virtual void TestingEnds(TTestResult& AResult) {}
};

} // namespace orv
