// Start-up of the presence column: explicit, in dependency order, once.

#include "presentation/presence/Module.h"

#include "business/calendriers/Module.h"
#include "presentation/presence/AffichageCourant.h"
#include "presentation/presence/DomaineDePresence.h"
#include "timetable/base/RemiseAZeroEtatProcessus.h"

namespace orv {

// Only registers the two resets, after starting the module it depends on; the holder and controls
// still need CreerObjetsDomaineDePresence. Registering once keeps the resets from being added
// again by a repeated call.
void InitialiserModule_presentation_presence()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_business_calendriers();
    AjouterRemiseAZeroEtatProcessus(&ReinitialiserDomainesDePresence);
    AjouterRemiseAZeroEtatProcessus(&ReinitialiserAffichageCourant);
}

} // namespace orv
