// Start-up of the resource services: explicit, in dependency order, once.

#include "services/ressources/Module.h"

#include "services/base/Module.h"

namespace orv {

void InitialiserModule_services_ressources()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_services_base();
}

} // namespace orv
