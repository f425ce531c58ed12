// Start-up of the import preview: explicit, in dependency order, once.

#include "exchange/simulation/Module.h"

#include "exchange/champs/Module.h"
#include "exchange/simulation/Messages.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

// A text added with ORV_RESOURCESTRING needs its address in this list too; the messages of
// MessagesSimulationImport are plain constants and stay out of it.
void DeclarerResourceStringsSimulationImport()
{
    TModulesProcessus::DeclarerResourceStrings({
        &ImportExportSimulation_RS_FiltreFichierTXT,
        &ImportExportSimulation_RS_FiltreAutreTexte,
        &ImportExportSimulation_RS_ImportErreurUnChampObligatoire,
        &ImportExportSimulation_RS_ImportErreurPlusieursChampsObligatoires,
    });
}

void InitialiserModule_exchange_simulation()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Raised before the calls below, so that a call back into this function during start-up
    // returns at once.
    initialise = true;

    InitialiserModule_exchange_champs();
    DeclarerResourceStringsSimulationImport();
}

} // namespace orv
