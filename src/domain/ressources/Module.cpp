// Start-up of the resources library: explicit, in dependency order, once.

#include "domain/ressources/Module.h"

#include "domain/parametres/Module.h"
#include "domain/referentiel/Module.h"

namespace orv {

void InitialiserModule_domain_ressources()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_domain_parametres();
    InitialiserModule_domain_referentiel();
}

} // namespace orv
