// Start-up of the programme and attached-document services: explicit, in dependency order, once.

#include "services/programmes/Module.h"

#include "services/base/Module.h"

namespace orv {

void InitialiserModule_services_programmes()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_services_base();
}

} // namespace orv
