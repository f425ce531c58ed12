// Start-up of the export to Lumerel: explicit, in dependency order, once.

#include "exchange/lumerel/Module.h"

#include "exchange/dbase/Module.h"
#include "exchange/lumerel/Messages.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void DeclarerResourceStringsLumerel()
{
    TModulesProcessus::DeclarerResourceStrings(
        {&SupDBase_RS_PreparationExport, &SupDBase_RS_ExportEnCours, &ExportDBF_RS_ExportReussi,
         &ExportDBF_RS_ExportReussiDetail, &ExportDBF_RS_EchecExport, &ExportDBF_RS_ServiceInaccessible,
         &ExportDBF_RS_AuthentificationEchouee, &ExportDBF_RS_ExceptionSoap, &ExportDBF_RS_MessageServeur,
         &ExportDBF_RS_TailleIncorrecte, &ExportDBF_RS_SignatureIncorrecte, &ExportDBF_RS_NomIncorrect,
         &ExportDBF_RS_Maintenance, &ExportDBF_RS_NombreFichiersIncorrect, &ExportDBF_RS_PasConnecte,
         &ExportDBF_RS_DNSInconnu, &ExportDBF_RS_ContacterAdministrateur, &ExportDBF_RS_ConnexionEchouee,
         &ExportDBF_RS_Indisponible, &ExportDBF_RS_Reessayer, &ExportDBF_RS_Comprehension,
         &SupExportationAutoLumerel_RS_SourceJournal, &SupExportationAutoLumerel_RS_Attention,
         &SupExportationAutoLumerel_RS_AutreBase, &SupExportationAutoLumerel_RS_Annule});
}

void InitialiserModule_exchange_lumerel()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the calls below, so that a nested call during start-up returns at once instead of
    // running them again.
    initialise = true;

    // The dBase module comes first, so that its start-up is complete before this module declares
    // anything.
    InitialiserModule_exchange_dbase();
    DeclarerResourceStringsLumerel();
}

} // namespace orv
