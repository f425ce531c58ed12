// Start-up of the client-side service access: explicit, in dependency order, once.

#include "data/acces/Module.h"

#include "data/basexi/Module.h"
#include "data/reseau/Module.h"

namespace orv {

void InitialiserModule_runtime_application();

void InitialiserModule_data_acces()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;
    InitialiserModule_runtime_application();
    InitialiserModule_data_basexi();
    InitialiserModule_data_reseau();
}

} // namespace orv
