// Start-up of the letter, mail and SMS services: explicit, in dependency order, once.

#include "services/messages/Module.h"

#include "services/ressources/Module.h"
#include "storage/messages/Module.h"

namespace orv {

void InitialiserModule_services_messages()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_services_ressources();
    InitialiserModule_storage_messages();
}

} // namespace orv
