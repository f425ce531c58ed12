// Start-up of the stored parameter blocks: explicit, in dependency order, once.

#include "storage/parametres/Module.h"

#include "data/base/Module.h"
#include "timetable/parametres/Module.h"

namespace orv {

void InitialiserModule_storage_parametres()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_data_base();
    InitialiserModule_timetable_parametres();
}

} // namespace orv
