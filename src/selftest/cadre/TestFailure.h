#pragma once
// What a failed test leaves: ETestFailure, the exception a failed check raises (an assertion
// that did not hold: a failure), and TTestFailure, the record a test result keeps of a failure or
// of an error (any other exception), which its listeners receive.
//
// Threads: the thread that runs the tests.

#include "platform/rtl/Exception.h"

#include <QString>

#include <exception>

namespace orv {

class TTest;

ORV_DECLARER_EXCEPTION(ETestFailure, Exception)

class TTestFailure
{
public:
    // AMessage: the text reported, which may add to the exception's own (a failed set-up says so).
    TTestFailure(TTest& AFailedTest, std::exception_ptr AException, QString AMessage);

    TTest& FailedTest() const { return *FFailedTest; }
    // The class name of the exception ("Exception" for a standard one, empty for an unknown one).
    const QString& ThrownExceptionName() const { return FThrownExceptionName; }
    const QString& ThrownExceptionMessage() const { return FThrownExceptionMessage; }
    // The calls that led to the exception, when known; this framework records none.
    const QString& StackTrace() const { return FStackTrace; }
    const std::exception_ptr& ThrownException() const { return FException; }

    // True when the exception is an E or derives from it.
    template <class E>
    bool EstDeClasse() const
    {
        try {
            if (FException)
                std::rethrow_exception(FException);
        } catch (const E&) {
            return true;
        } catch (...) {
            // Another class: the answer is no, and the failure keeps the exception itself.
        }
        return false;
    }

private:
    TTest* FFailedTest;
    std::exception_ptr FException;
    QString FThrownExceptionName;
    QString FThrownExceptionMessage;
    QString FStackTrace;
};

} // namespace orv
