// Start-up of the list cells: explicit, in dependency order, once.

#include "business/cellules/Module.h"

#include "business/calendriers/Module.h"
#include "business/cellules/ParametresListes.h"
#include "timetable/base/GlobalesEssai.h"

namespace orv {

void InitialiserModule_business_cellules()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_business_calendriers();
    AjouterReinitialisationGlobalesBaseOV(&ReinitialiserParametresListes);
}

} // namespace orv
