/*
 * Rethrows the captured exception so that the catch clauses can sort it by type; a null pointer
 * throws nothing and reaches the last line.
 */
#include "runtime/application/internal/TexteException.h"

#include "platform/rtl/Exception.h"

namespace orv {

QString TexteException(std::exception_ptr AException)
{
    try {
        if (AException)
            std::rethrow_exception(AException);
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QStringLiteral("Erreur inconnue");
}

} // namespace orv
