// Start-up of the main window's library: the tabs' module, then its own resource strings.

#include "display/principal/Module.h"

#include "display/principal/Messages.h"
#include "display/principal/onglets/Module.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void InitialiserModule_display_principal()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;
    InitialiserModule_display_principal_onglets();
    TModulesProcessus::DeclarerResourceStrings({&EcranSup_RS_HintBtnCourrier, &EcranSup_RS_HintBtnSMS});
}

} // namespace orv
