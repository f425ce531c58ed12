/*
 * Drives a test run, tells the listeners how it goes and keeps the failure and error records. Run
 * hands the test to RunTest, which filters it and passes it this result; the test then reports
 * back through StartTest, AddFailure and the like. A suite calls RunTest again for its children,
 * so the stop flag and the filter hold at each level.
 */
#include "selftest/cadre/TestResult.h"

#include "selftest/cadre/Test.h"
#include "selftest/cadre/TestListener.h"

#include <chrono>

namespace orv {

namespace {

int64_t HorlogeStable()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

TTestResult::TTestResult() : FHorloge(&HorlogeStable) {}

TTestResult::~TTestResult() = default;

void TTestResult::AddListener(ITestListener& AListener)
{
    FListeners.push_back(&AListener);
}

void TTestResult::AddListener(Possede<ITestListener> AListener)
{
    // The plain pointer is taken before the move empties AListener. FListeners gives the order of
    // calls for both kinds of listener; the second list only keeps the owned ones alive.
    FListeners.push_back(AListener.get());
    FListenersPossedes.push_back(std::move(AListener));
}

void TTestResult::Run(TTest& ATest)
{
    for (ITestListener* l : FListeners)
        l->TestingStarts();
    RunTest(ATest);
    for (ITestListener* l : FListeners)
        l->TestingEnds(*this);
}

void TTestResult::RunTest(TTest& ATest)
{
    if (!FStop && ShouldRunTest(ATest))
        ATest.RunTest(*this);
}

bool TTestResult::ShouldRunTest(TTest& ATest)
{
    if (!ATest.Enabled())
        return false;
    for (ITestListener* l : FListeners)
        if (!l->ShouldRunTest(ATest))
            return false;
    return true;
}

void TTestResult::StartSuite(TTest& ASuite)
{
    ASuite.FStartTime = ASuite.FStopTime = FHorloge();
    for (ITestListener* l : FListeners)
        l->StartSuite(ASuite);
}

void TTestResult::EndSuite(TTest& ASuite)
{
    ASuite.FStopTime = FHorloge();
    for (ITestListener* l : FListeners)
        l->EndSuite(ASuite);
}

void TTestResult::StartTest(TTest& ATest)
{
    ++FRunCount;
    // Both times start equal, so a test still in progress shows a duration of zero until EndTest
    // sets the second.
    ATest.FStartTime = ATest.FStopTime = FHorloge();
    for (ITestListener* l : FListeners)
        l->StartTest(ATest);
}

void TTestResult::EndTest(TTest& ATest)
{
    ATest.FStopTime = FHorloge();
    for (ITestListener* l : FListeners)
        l->EndTest(ATest);
}

void TTestResult::AddSuccess(TTest& ATest)
{
    for (ITestListener* l : FListeners)
        l->AddSuccess(ATest);
}

TTestFailure& TTestResult::AddError(TTest& ATest, std::exception_ptr AException, const QString& AMessage)
{
    // Stored before the listeners hear of it, so the counts they read already include this error.
    FErrors.push_back(FairePossede<TTestFailure>(ATest, std::move(AException), AMessage));
    TTestFailure& erreur = *FErrors.back();
    for (ITestListener* l : FListeners)
        l->AddError(erreur);
    return erreur;
}

TTestFailure& TTestResult::AddFailure(TTest& ATest, std::exception_ptr AException, const QString& AMessage)
{
    FFailures.push_back(FairePossede<TTestFailure>(ATest, std::move(AException), AMessage));
    TTestFailure& echec = *FFailures.back();
    for (ITestListener* l : FListeners)
        l->AddFailure(echec);
    return echec;
}

} // namespace orv
