// Start-up of the printed lists: explicit, once.

#include "printing/listesimprimables/Module.h"

#include "printing/listesimprimables/Messages.h"
#include "printing/moteur/Module.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void DeclarerResourceStringsListesImprimables()
{
    // Only the texts listed here are declared by this module, so a resource string added to
    // Messages.h has to be added here too.
    TModulesProcessus::DeclarerResourceStrings(
        {&ImpressionListe_RS_ReduisezPoliceMarges, &ImpressionListe_RS_EspaceInsuffisant});
}

void InitialiserModule_printing_listesimprimables()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the calls, so a nested call returns at once.
    initialise = true;
    InitialiserModule_printing_moteur();
    DeclarerResourceStringsListesImprimables();
}

} // namespace orv
