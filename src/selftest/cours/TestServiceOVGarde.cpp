/*
 * Turns a library exception thrown by a test body into a prefixed test failure.
 */
#include "selftest/cours/TestServiceOVGarde.h"

#include "platform/rtl/Exception.h"
#include "values/temps/Domaine.h"

namespace orv {

void TTestServiceOVGarde::Garde(const char* APrefixe, const std::function<void()>& ACorps)
{
    QString message;
    try {
        ACorps();
        // Leaves on success, so Fail below is reached only after an exception was caught.
        return;
    } catch (const Exception& e) {
        message = e.Message();
    }
    Fail(QString::fromUtf8(APrefixe) + message);
}

TypeDomaine TTestServiceOVGarde::Semaines(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

} // namespace orv
