// Start-up of the print options: explicit, once.

#include "printing/options/Module.h"

#include "printing/dessin/Module.h"
#include "printing/options/Messages.h"

#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void DeclarerResourceStringsOptionsImpression()
{
    TModulesProcessus::DeclarerResourceStrings({&OptionsImpression_RS_TitreNonPrecise});
}

void InitialiserModule_printing_options()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;
    InitialiserModule_printing_dessin();
    DeclarerResourceStringsOptionsImpression();
}

} // namespace orv
