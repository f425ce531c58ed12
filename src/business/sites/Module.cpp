// Start-up of the sites object: explicit, in dependency order, once.

#include "business/sites/Module.h"

#include "business/sites/Sites.h"
#include "timetable/base/Module.h"

namespace orv {

void InitialiserModule_business_sites()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_timetable_base();
    DefinirFabriqueSites([] { return IPtr<ISites>(CreerPartage<TSites>()); });
}

} // namespace orv
