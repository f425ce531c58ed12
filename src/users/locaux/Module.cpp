// Start-up of the users base's instantiation: explicit, in dependency order, once.

#include "users/locaux/Module.h"

#include "users/fichier/Module.h"
#include "users/services/Module.h"

namespace orv {

void InitialiserModule_users_locaux()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_users_fichier();
    InitialiserModule_users_services();
}

} // namespace orv
