// Start-up of the shared-file library: explicit, in dependency order, once.

#include "data/fichier/Module.h"

#include "core/serialisation/Module.h"

namespace orv {

void InitialiserModule_data_fichier()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_core_serialisation();
}

} // namespace orv
