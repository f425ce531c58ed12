// Start-up of the curriculum library: explicit, in dependency order, once.

#include "domain/cursus/Module.h"

#include "domain/cours/Module.h"

namespace orv {

void InitialiserModule_domain_cursus()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_domain_cours();
}

} // namespace orv
