// Start-up of the sites library: explicit, in dependency order, once.

#include "business/sites/Module.h"

#include "timetable/base/Module.h"

namespace orv {

void InitialiserModule_business_sites()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_timetable_base();
}

} // namespace orv
