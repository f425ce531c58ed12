// Start-up of the list cells: explicit, in dependency order, once.

#include "presentation/cellules/Module.h"

#include "business/calendriers/Module.h"
#include "presentation/cellules/ParametresListes.h"
#include "timetable/base/RemiseAZeroEtatProcessus.h"
#include "users/parametres/Module.h"

namespace orv {

void InitialiserModule_presentation_cellules()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_business_calendriers();
    InitialiserModule_users_parametres();
    AjouterRemiseAZeroEtatProcessus(&ReinitialiserParametresListes);
}

} // namespace orv
