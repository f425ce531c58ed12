// Start-up of the library of the support mail: explicit, in dependency order, once.

#include "app/assistance/Module.h"

#include "app/archives/Module.h"
#include "controls/formes/Module.h"

namespace orv {

void InitialiserModule_app_assistance()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_app_archives();
    InitialiserModule_controls_formes();
}

} // namespace orv
