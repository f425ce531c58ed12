// Start-up of the course service: explicit, in dependency order, once.

#include "services/cours/Module.h"

#include "services/base/Module.h"

namespace orv {

void InitialiserModule_services_cours()
{
    InitialiserModule_services_base();
}

} // namespace orv
