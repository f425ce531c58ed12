// Start-up of the users base management library: explicit, in dependency order, once.

#include "data/utilisateurs/Module.h"

#include "data/monofichier/Module.h"

namespace orv {

void InitialiserModule_data_utilisateurs()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_data_monofichier();
}

} // namespace orv
