// Start-up of the single-file base library: explicit, in dependency order, once.

#include "data/monofichier/Module.h"

#include "data/base/Module.h"

namespace orv {

void InitialiserModule_data_monofichier()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_data_base();
}

} // namespace orv
