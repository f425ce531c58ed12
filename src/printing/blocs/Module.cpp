// Start-up of the print blocks: explicit, once.

#include "printing/blocs/Module.h"

#include "printing/blocs/Messages.h"
#include "printing/options/Module.h"

#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void DeclarerResourceStringsBlocsImpression()
{
    // Only the two translatable texts are listed; the KMsg constants are plain literals.
    TModulesProcessus::DeclarerResourceStrings({&ImpressionBloc_RS_ZoneTropPetite, &ImpressionBloc_RS_Page});
}

void InitialiserModule_printing_blocs()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the calls below, so that a call coming back here during start-up returns at once.
    initialise = true;
    InitialiserModule_printing_options();
    DeclarerResourceStringsBlocsImpression();
}

} // namespace orv
