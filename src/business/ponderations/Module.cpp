// Start-up of the weighting rules: explicit, in dependency order, once.

#include "business/ponderations/Module.h"

#include "business/cumuls/Module.h"
#include "business/ponderations/Ponderations.h"
#include "timetable/base/GlobalesEssai.h"

namespace orv {

void InitialiserModule_business_ponderations()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_business_cumuls();
    AjouterReinitialisationGlobalesBaseOV(&ReinitialiserPonderations);
}

} // namespace orv
