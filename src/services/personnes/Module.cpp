// Start-up of the student and parent services: explicit, in dependency order, once.

#include "services/personnes/Module.h"

#include "services/ressources/Module.h"

namespace orv {

void InitialiserModule_services_personnes()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_services_ressources();
}

} // namespace orv
