// Start-up of the graphical client's base object: explicit, in dependency order, once.

#include "app/base/Module.h"

#include "business/effectifs/Module.h"
#include "data/utilisateurs/Module.h"
#include "storage/baseov/Module.h"

namespace orv {

void InitialiserModule_app_base()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_data_utilisateurs();
    InitialiserModule_storage_baseov();
    InitialiserModule_business_effectifs();
}

} // namespace orv
