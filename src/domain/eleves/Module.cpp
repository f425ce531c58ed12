// Start-up of the students library: explicit, in dependency order, once.

#include "domain/eleves/Module.h"

#include "domain/messages/Module.h"
#include "domain/ressources/Module.h"

namespace orv {

void InitialiserModule_domain_eleves()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_domain_ressources();
    InitialiserModule_domain_messages();
}

} // namespace orv
