// Start-up of the print formats and attached documents library: explicit, in dependency order, once.

#include "domain/documents/Module.h"

#include "domain/fichierexterne/Module.h"
#include "domain/ressources/Module.h"

namespace orv {

void InitialiserModule_domain_documents()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;
    InitialiserModule_domain_fichierexterne();
    InitialiserModule_domain_ressources();
}

} // namespace orv
