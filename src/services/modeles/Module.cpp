// Start-up of the template, weighting and course-type services: explicit, in dependency order.

#include "services/modeles/Module.h"

#include "services/cours/Module.h"

namespace orv {

void InitialiserModule_services_modeles()
{
    InitialiserModule_services_cours();
}

} // namespace orv
