/*
 * Answers the time from a replaceable process-wide function, or from Now() when none is set.
 */
#include "runtime/application/Horloge.h"

#include <utility>

namespace orv {

namespace {
std::function<TDateTime()> GHorloge;
}

TDateTime THorloge::Maintenant()
{
    return GHorloge ? GHorloge() : Now();
}

void THorloge::Definir(std::function<TDateTime()> AProc)
{
    GHorloge = std::move(AProc);
}

} // namespace orv
