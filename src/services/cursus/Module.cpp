// Start-up of the cursus services: explicit, in dependency order, once.

#include "services/cursus/Module.h"

#include "services/ressources/Module.h"

namespace orv {

void InitialiserModule_services_cursus()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_services_ressources();
}

} // namespace orv
