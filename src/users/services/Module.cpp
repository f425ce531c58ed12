// Start-up of the users-base services: explicit, in dependency order, once.

#include "users/services/Module.h"

#include "users/base/Module.h"

namespace orv {

void InitialiserModule_users_services()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_users_base();
}

} // namespace orv
