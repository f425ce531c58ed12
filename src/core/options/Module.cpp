// Start-up of the option wrappers: explicit, in dependency order, once.

#include "core/application/OptionsLibrairies.h"
#include "core/options/OptionsWrapperDebug.h"

namespace orv {

void InitialiserModule_core_application();

void InitialiserModule_core_options()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_core_application();
    // The libraries' record decides whether the debug switches start from their developer
    // values; the debug option file then applies on top.
    InitialiserOptionsDebug(OptionsLibrairies().debug);
}

} // namespace orv
