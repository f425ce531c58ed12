// Start-up of the message templates and sent letters library: explicit, in dependency order, once.

#include "domain/messages/Module.h"

#include "domain/fichierexterne/Module.h"

namespace orv {

void InitialiserModule_domain_messages()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;
    InitialiserModule_domain_fichierexterne();
}

} // namespace orv
