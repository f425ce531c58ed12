/*
 * Keeps the record of a test raising ETestNonImplemente in a list of its own and announces it to
 * the listeners itself; any other exception goes on to the base class.
 */
#include "selftest/rapport/IgnorableTestResult.h"

#include "selftest/cadre/TestListener.h"
#include "selftest/cadre/TestNonImplemente.h"

namespace orv {

TIgnorableTestResult::TIgnorableTestResult() = default;
TIgnorableTestResult::~TIgnorableTestResult() = default;

TTestFailure& TIgnorableTestResult::AddError(TTest& ATest, std::exception_ptr AException, const QString& AMessage)
{
    auto ignore = FairePossede<TTestFailure>(ATest, std::move(AException), AMessage);
    // AException was moved into the trial record, so the base class gets it back from there.
    if (!ignore->EstDeClasse<ETestNonImplemente>())
        return TTestResult::AddError(ATest, ignore->ThrownException(), AMessage);
    FIgnored.push_back(std::move(ignore));
    TTestFailure& record = *FIgnored.back();
    for (ITestListener* l : Listeners())
        l->AddError(record);
    return record;
}

} // namespace orv
