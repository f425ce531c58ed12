// Start-up of the confirmation boxes: explicit, in dependency order, once.

#include "presentation/confirmations/Module.h"

#include "presentation/confirmations/EcrConfi.h"
#include "business/parcours/Module.h"
#include "timetable/base/RemiseAZeroEtatProcessus.h"
#include "users/parametres/Module.h"

namespace orv {

void InitialiserModule_presentation_confirmations()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_business_parcours();
    InitialiserModule_users_parametres();
    AjouterRemiseAZeroEtatProcessus(&ReinitialiserConfirmations);
}

} // namespace orv
