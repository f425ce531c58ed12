#pragma once
// Txt_ of a key used as a format string ("%s", "%d", "%0:s" …) for the arguments.

#include "runtime/traduction/Dictionnaire.h"
#include "platform/rtl/Format.h"

namespace orv {

inline QString TxtFormat_(QStringView ACle, std::initializer_list<TVarRec> AArguments)
{
    return Format(Txt_(ACle), AArguments);
}

} // namespace orv
