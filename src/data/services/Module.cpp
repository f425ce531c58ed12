// Start-up of the service base classes: explicit, in dependency order, once.

#include "data/services/Module.h"

#include "core/objet/MetaInfo.h"
#include "data/base/Module.h"
#include "data/basexi/Module.h"
#include "data/reseau/Module.h"
#include "data/services/ServicesBase.h"

namespace orv {

void InitialiserModule_data_services()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;
    InitialiserModule_data_base();
    InitialiserModule_data_basexi();
    InitialiserModule_data_reseau();
    // The result crosses serialised boundaries: its class is known by name.
    EnregistrerClasse<TResultatBaseContexteIncorrect>();
}

} // namespace orv
