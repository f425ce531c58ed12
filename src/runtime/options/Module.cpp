// Start-up of the option wrappers: explicit, in dependency order, once.

#include "runtime/application/OptionsLibrairies.h"
#include "runtime/options/OptionsWrapperDebug.h"

namespace orv {

void InitialiserModule_runtime_application();

void InitialiserModule_runtime_options()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_runtime_application();
    // The libraries' record decides whether the debug switches start from their developer
    // values; the debug option file then applies on top.
    InitialiserOptionsDebug(OptionsLibrairies().debug);
}

} // namespace orv
