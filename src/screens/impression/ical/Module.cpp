// Start-up of the iCalendar export dialogs: explicit, once.

#include "screens/impression/ical/Module.h"

#include "screens/impression/ical/Messages.h"

#include "printing/ical/Module.h"

#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

// The list is kept by hand: a resource string added to Messages.h is declared at start-up only if
// its address is added here too, since nothing in this function finds it by itself.
void DeclarerResourceStringsExportIcalDialogues()
{
    TModulesProcessus::DeclarerResourceStrings(
        {&ExportIcalDialogues_RS_Enseignants, &ExportIcalDialogues_RS_Promotion, &ExportIcalDialogues_RS_Salles,
         &ExportIcalDialogues_RS_Etudiants, &ExportIcalDialogues_RS_DateNomFichier,
         &ExportIcalDialogues_RS_DateNomFichierAide, &ExportIcalDialogues_RS_NomFichier,
         &ExportIcalDialogues_RS_NomAvecUID, &ExportIcalDialogues_RS_NomAvecCleUnique, &ExportIcalDialogues_RS_Format,
         &ExportIcalDialogues_RS_FuseauWindows, &ExportIcalDialogues_RS_SansFuseau,
         &ExportIcalDialogues_RS_OuvrirDossier, &ExportIcalDialogues_RS_Periode,
         &ExportIcalDialogues_RS_DefinitionPeriode, &ExportIcalDialogues_RS_TitreExport,
         &ExportIcalDialogues_RS_Generer, &ExportIcalDialogues_RS_IgnorerVide, &ExportIcalDialogues_RS_TitreExportAuto,
         &ExportIcalDialogues_RS_IgnorerVideAuto, &ExportIcalDialogues_RS_Tester, &ExportIcalDialogues_RS_NonEnregistre,
         &ExportIcalDialogues_RS_EchecTest});
}

void InitialiserModule_screens_impression_ical()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the two calls below, so that a call coming back here during start-up returns at
    // once instead of running them again.
    initialise = true;
    // The printing module starts first, then this module declares its own texts; a second call to
    // this function repeats neither.
    InitialiserModule_printing_ical();
    DeclarerResourceStringsExportIcalDialogues();
}

} // namespace orv
