// Start-up of the data-service base: explicit, in dependency order, once.

#include "services/base/Module.h"

#include "business/ressources/Module.h"
#include "business/services/Module.h"
#include "services/base/ResultatsBaseOV.h"
#include "users/base/Module.h"

namespace orv {

void InitialiserModule_services_base()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_users_base();
    InitialiserModule_business_services();
    InitialiserModule_business_ressources();
    InitialiserUnite_ResultatsBaseOV();
}

} // namespace orv
