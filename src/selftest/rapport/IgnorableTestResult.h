#pragma once
// TIgnorableTestResult: a test result for which a test raising ETestNonImplemente (not written
// yet) is neither an error nor a failure: its record is kept apart (Ignored) and still handed to
// every listener's AddError, in the order they were added, so that the report shows it as not
// run and the runner window as not implemented. Every other exception is an error as usual.
//
// Threads: the thread that runs the tests.
//
// `selftest/rapport` writes the NUnit 2.x result file of an unattended run (`RunTestXML`): a
// binding over QtXml (`TXMLResultType`, `TXMLTestsuiteType`, `TXMLTestcaseType`, …) written by a
// writer of its own, QtXml keeping attributes in no order, so that each element's attributes come
// in the order build servers expect; durations in seconds with "." whatever the locale, dates in
// the French formats. The old report goes as testing starts and the new one is written whole
// through the whole-file writer; "failures" counts errors too, a failed test's suites all read
// "False", and a report that cannot be written is journalled and adds one to the exit code, which
// `TApplicationSarvex::AjouterCodeSortie` caps at 255 (an exit status holds 8 bits). Tests raising
// `ETestNonImplemente` are neither errors nor failures (`TIgnorableTestResult`).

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
