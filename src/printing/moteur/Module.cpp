// Start-up of the report engine: explicit, once.

#include "printing/moteur/Module.h"

#include "printing/moteur/Messages.h"
#include "printing/blocs/Module.h"

#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void DeclarerResourceStringsMoteurImpression()
{
    TModulesProcessus::DeclarerResourceStrings(
        {&ImpressionRapport_RS_Interruption, &ImpressionRapport_RS_BlocVerrouille, &ImpressionRapport_RS_GenerationEnCours});
}

void InitialiserModule_printing_moteur()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the two steps run, so that a call coming back here from inside one of them
    // returns at once instead of starting the module a second time.
    initialise = true;
    InitialiserModule_printing_blocs();
    DeclarerResourceStringsMoteurImpression();
}

} // namespace orv
