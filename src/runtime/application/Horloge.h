#pragma once
// The clock of the scheduled tasks and journals: the local time unless replaced (tests give a
// fixed or stepping clock so that nothing waits on the wall clock).

#include "platform/rtl/DateTime.h"

#include <functional>

namespace orv {

class THorloge
{
public:
    THorloge() = delete;
    static TDateTime Maintenant();
    // An empty procedure puts the system clock back.
    static void Definir(std::function<TDateTime()> AProc);
};

} // namespace orv
