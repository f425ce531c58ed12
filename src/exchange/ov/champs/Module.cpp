// Start-up of the timetable's field types: explicit, in dependency order, once.

#include "exchange/ov/champs/Module.h"

#include "exchange/champs/Module.h"
#include "exchange/ov/base/Module.h"
#include "exchange/ov/champs/Messages.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void InitialiserModule_exchange_ov_champs()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_exchange_champs();
    InitialiserModule_exchange_ov_base();
    TModulesProcessus::DeclarerResourceStrings({&SupImportExportChampsOV_RS_ErreurImportFormatDomaine});
}

} // namespace orv
