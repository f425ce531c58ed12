// Start-up of the selection pop-up library: explicit, in dependency order, once.

#include "data/selection/Module.h"

#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void InitialiserModule_runtime_application();

void InitialiserModule_data_selection()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;
    InitialiserModule_runtime_application();
    TModulesProcessus::DeclarerResourceStrings({&SrvFicheSelection_RS_Annuler, &SrvFicheSelection_RS_Valider});
}

} // namespace orv
