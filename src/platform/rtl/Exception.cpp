#include "platform/rtl/Exception.h"

namespace orv {

const char* Exception::what() const noexcept
{
    // Kept alive in the exception object so the pointer stays valid while it is caught.
    if (FUtf8.isEmpty() && !FMessage.isEmpty())
        FUtf8 = FMessage.toUtf8();
    return FUtf8.constData();
}

} // namespace orv
