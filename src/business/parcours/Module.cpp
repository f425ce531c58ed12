// Start-up of the walkers: explicit, in dependency order, once.

#include "business/parcours/Module.h"

#include "timetable/base/Module.h"

namespace orv {

void InitialiserModule_business_parcours()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_timetable_base();
}

} // namespace orv
