// Start-up of the course-type rules: explicit, in dependency order, once.

#include "presentation/typologies/Module.h"

#include "business/services/Module.h"

namespace orv {

void InitialiserModule_presentation_typologies()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_business_services();
}

} // namespace orv
