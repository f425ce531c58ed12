// Start-up of the reference-data services: explicit, in dependency order, once.

#include "services/referentiel/Module.h"

#include "services/ressources/Module.h"

namespace orv {

void InitialiserModule_services_referentiel()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_services_ressources();
}

} // namespace orv
