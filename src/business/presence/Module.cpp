// Start-up of the presence column: explicit, in dependency order, once.

#include "business/presence/Module.h"

#include "business/calendriers/Module.h"
#include "business/presence/AffichageCourant.h"
#include "business/presence/DomaineDePresence.h"
#include "timetable/base/GlobalesEssai.h"

namespace orv {

void InitialiserModule_business_presence()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_business_calendriers();
    AjouterReinitialisationGlobalesBaseOV(&ReinitialiserDomainesDePresence);
    AjouterReinitialisationGlobalesBaseOV(&ReinitialiserAffichageCourant);
}

} // namespace orv
