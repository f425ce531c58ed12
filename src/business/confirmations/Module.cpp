// Start-up of the confirmation boxes: explicit, in dependency order, once.

#include "business/confirmations/Module.h"

#include "business/confirmations/EcrConfi.h"
#include "business/parcours/Module.h"
#include "timetable/base/GlobalesEssai.h"

namespace orv {

void InitialiserModule_business_confirmations()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_business_parcours();
    AjouterReinitialisationGlobalesBaseOV(&ReinitialiserConfirmations);
}

} // namespace orv
