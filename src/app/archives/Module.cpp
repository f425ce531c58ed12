// Start-up of the library of the zip archives of a base: explicit, in dependency order, once.

#include "app/archives/Module.h"

#include "data/cycle/Module.h"
#include "domain/fichierexterne/Module.h"

namespace orv {

void InitialiserModule_app_archives()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_data_cycle();
    InitialiserModule_domain_fichierexterne();
}

} // namespace orv
