// Start-up of the subjects library: explicit, in dependency order, once.

#include "domain/matieres/Module.h"

#include "domain/referentiel/Module.h"
#include "domain/temps/Module.h"

namespace orv {

void InitialiserModule_domain_matieres()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_domain_temps();
    InitialiserModule_domain_referentiel();
}

} // namespace orv
