// Start-up of the users file: explicit, in dependency order, once.

#include "users/fichier/Module.h"

#include "users/base/Module.h"

namespace orv {

void InitialiserModule_users_fichier()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_users_base();
}

} // namespace orv
