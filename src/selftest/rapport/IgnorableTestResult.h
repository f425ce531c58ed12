#pragma once
// TIgnorableTestResult: a test result for which a test raising ETestNonImplemente (not written
// yet) is neither an error nor a failure: its record is kept apart (Ignored) and still handed to
// every listener's AddError, in the order they were added, so that the report shows it as not
// run and the runner window as not implemented. Every other exception is an error as usual.
//
// Threads: the thread that runs the tests.

#include "selftest/cadre/TestResult.h"

#include <vector>

namespace orv {

class TIgnorableTestResult : public TTestResult
{
public:
    TIgnorableTestResult();
    ~TIgnorableTestResult() override;

    TTestFailure& AddError(TTest& ATest, std::exception_ptr AException, const QString& AMessage) override;

    int32_t IgnoredCount() const { return int32_t(FIgnored.size()); }
    const std::vector<Possede<TTestFailure>>& Ignored() const { return FIgnored; }

private:
    std::vector<Possede<TTestFailure>> FIgnored;
};

} // namespace orv
