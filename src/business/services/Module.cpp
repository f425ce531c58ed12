// Start-up of the client side of the course and resource services: explicit, once.

#include "business/services/Module.h"

#include "business/relations/Module.h"
#include "business/services/ResultatsServices.h"
#include "data/base/Module.h"

namespace orv {

void InitialiserModule_business_services()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_data_base();
    InitialiserModule_business_relations();
    InitialiserUnite_ResultatsServices();
}

} // namespace orv
