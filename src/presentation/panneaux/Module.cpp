// Start-up of the week panel: explicit, in dependency order, once.

#include "presentation/panneaux/Module.h"

#include "business/parcours/Module.h"

namespace orv {

void InitialiserModule_presentation_panneaux()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_business_parcours();
}

} // namespace orv
