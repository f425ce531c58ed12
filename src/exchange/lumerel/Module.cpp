// Start-up of the export to Lumerel: explicit, in dependency order, once.

#include "exchange/lumerel/Module.h"

#include "exchange/dbase/Module.h"
#include "exchange/lumerel/Messages.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void DeclarerResourceStringsLumerel()
{
    TModulesProcessus::DeclarerResourceStrings({&SupDBase_RS_PreparationExport, &SupDBase_RS_ExportEnCours});
}

void InitialiserModule_exchange_lumerel()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_exchange_dbase();
    DeclarerResourceStringsLumerel();
}

} // namespace orv
