// Start-up of the scheduled text exports and imports: explicit, once.

#include "exchange/auto/Module.h"

#include "exchange/auto/Messages.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

// Must run before the first LoadResString of these texts for a translation to apply. Any resource
// string added to Messages.h needs its address here too; the refusal reasons are plain constants
// and have no entry.
void DeclarerResourceStringsEchangesAutomatiques()
{
    TModulesProcessus::DeclarerResourceStrings({
        &SupImportExportAutomatique_RS_TitreExportAuto,
        &SupImportExportAutomatique_RS_TitreImportAuto,
        &SupImportExportAutomatique_RS_TraiteLe,
        &SupImportExportAutomatique_RS_EnCoursLe,
        &SupImportExportAutomatique_RS_EchecLe,
        &SupImportExportAutomatique_RS_FichierRenomme,
        &SupImportExportAutomatique_RS_RenommageImpossible,
        &SupImportExportAutomatique_RS_ErreurInconnue,
    });
}

void InitialiserModule_exchange_auto()
{
    // The flag is raised before the declaration, so a second or nested call returns at once and
    // the strings are declared a single time.
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;
    DeclarerResourceStringsEchangesAutomatiques();
}

} // namespace orv
