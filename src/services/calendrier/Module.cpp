// Start-up of the call, calendar and public-holiday services: explicit, in dependency order, once.

#include "services/calendrier/Module.h"

#include "services/calendrier/ResultatsCalendrier.h"
#include "services/cours/Module.h"

namespace orv {

void InitialiserModule_services_calendrier()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    InitialiserModule_services_cours();
    InitialiserUnite_ResultatsCalendrier();
}

} // namespace orv
