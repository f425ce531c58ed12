// Start-up of the calendar rules: explicit, in dependency order, once.

#include "business/calendriers/Module.h"

#include "business/calendriers/Calendriers.h"
#include "business/parcours/Module.h"
#include "timetable/base/RemiseAZeroEtatProcessus.h"

namespace orv {

void InitialiserModule_business_calendriers()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_business_parcours();
    AjouterRemiseAZeroEtatProcessus(&ReinitialiserCalendriers);
}

} // namespace orv
