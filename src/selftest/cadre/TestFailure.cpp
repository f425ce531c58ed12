#include "selftest/cadre/TestFailure.h"

namespace orv {

namespace {

QString NomClasseException(const std::exception_ptr& AException)
{
    try {
        if (AException)
            std::rethrow_exception(AException);
    } catch (const Exception& e) {
        return QString::fromLatin1(e.NomClasse());
    } catch (const std::exception&) {
        return QStringLiteral("Exception");
    } catch (...) {
        // Not an exception class of the program: no name to give, the report keeps its message.
    }
    return {};
}

} // namespace

TTestFailure::TTestFailure(TTest& AFailedTest, std::exception_ptr AException, QString AMessage)
    : FFailedTest(&AFailedTest), FException(std::move(AException)), FThrownExceptionName(NomClasseException(FException)),
      FThrownExceptionMessage(std::move(AMessage))
{
}

} // namespace orv
