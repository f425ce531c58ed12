// Start-up of the printed grids: explicit, once.

#include "printing/grillesimprimees/Module.h"

#include "printing/grillesimprimees/Messages.h"
#include "printing/communs/Module.h"

#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void DeclarerResourceStringsGrillesImprimees()
{
    TModulesProcessus::DeclarerResourceStrings({&GrillesImp_RS_UnEtudiant, &GrillesImp_RS_NEtudiants});
}

void InitialiserModule_printing_grillesimprimees()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the calls below, so that a start-up coming back here through one of them returns
    // at once instead of starting again; the modules this one depends on go first.
    initialise = true;
    InitialiserModule_printing_communs();
    DeclarerResourceStringsGrillesImprimees();
}

} // namespace orv
