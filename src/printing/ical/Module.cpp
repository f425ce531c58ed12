// Start-up of the iCalendar export: explicit, once.

#include "printing/ical/Module.h"

#include "printing/ical/Messages.h"

#include "business/effectifs/Module.h"
#include "business/sites/Module.h"
#include "presentation/ponderations/Module.h"
#include "printing/grille/Module.h"
#include "printing/options/Module.h"

#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

// Hands the texts of the export to the process-wide list of resource strings; the initialiser
// below runs it last, after the start-up of five other modules, and lets it run a single time.
void DeclarerResourceStringsExportIcal()
{
    TModulesProcessus::DeclarerResourceStrings(
        {&ExportIcal_RS_ProgressionEtudiants, &ExportIcal_RS_ProgressionEnseignants,
         &ExportIcal_RS_ProgressionPromotions, &ExportIcal_RS_ProgressionSalles, &ExportIcal_RS_Langue,
         &FuseauHoraire_RS_HeureInvalide, &ExportIcal_RS_LibelleHeureIllisible, &ExportIcal_RS_TitreJournal, &ExportIcal_RS_CalendriersNonEcrits,
         &ExportIcal_RS_DossierImpossible, &ExportIcal_RS_CoursSansIntitule});
}

void InitialiserModule_printing_ical()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the calls below rather than after them, so that a module coming back here during
    // its own start-up returns at once instead of starting the chain again.
    initialise = true;
    InitialiserModule_business_effectifs();
    InitialiserModule_business_sites();
    InitialiserModule_presentation_ponderations();
    InitialiserModule_printing_options();
    InitialiserModule_printing_grille();
    DeclarerResourceStringsExportIcal();
}

} // namespace orv
