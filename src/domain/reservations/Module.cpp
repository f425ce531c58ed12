// Start-up of the booking requests library: explicit, in dependency order, once.

#include "domain/reservations/Module.h"

#include "domain/cours/Module.h"

namespace orv {

void InitialiserModule_domain_reservations()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_domain_cours();
}

} // namespace orv
