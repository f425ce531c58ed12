// Start-up of the weighting rules: explicit, in dependency order, once.

#include "presentation/ponderations/Module.h"

#include "business/cumuls/Module.h"
#include "presentation/ponderations/Ponderations.h"
#include "timetable/base/RemiseAZeroEtatProcessus.h"

namespace orv {

void InitialiserModule_presentation_ponderations()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_business_cumuls();
    AjouterRemiseAZeroEtatProcessus(&ReinitialiserPonderations);
}

} // namespace orv
