// Start-up of the main menus: their resource strings.

#include "display/menus/Module.h"

#include "display/menus/Messages.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

// Later calls return at once because of the static flag; a repeated declaration has to call
// DeclarerResourceStringsMenus directly.
void InitialiserModule_display_menus()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the declaration, so that a call made from inside it would return at once.
    initialise = true;
    DeclarerResourceStringsMenus();
}

void DeclarerResourceStringsMenus()
{
    // The list holds the addresses of the constants of Messages.h, the menus' strings first, then
    // the dialog's. A constant left out would compile all the same but not be declared here.
    TModulesProcessus::DeclarerResourceStrings({&EcrMenus_RS_MnuLumerelHeberge, &EcrMenus_RS_ExportManuelLumerelHeberge, &EcrMenus_RS_ExportAutoLumerelHeberge, &EcrMenus_RS_MnuImportLDAP, &EcrMenus_RS_MnuImportSQL, &EcrMenus_RS_MnuExportICAL, &EcrMenus_RS_MnuExportAutomatiqueICAL, &EcrMenus_RS_MnuExport_eStarSA, &EcrMenus_RS_AutoriserReceptionSMSOui, &EcrMenus_RS_AutoriserReceptionSMSNon, &EcrMenus_RS_EditerIdentifiantConnexion, &EcrMenus_RS_AffecterUneSalleSelonCriteres, &EcrMenus_RS_CreerUnCours, &EcrMenus_RS_CreerUnCoursParRessourceSelectionnees, &EcrMenus_RS_MODIFIER_APPEL_OBLIG, &EcrMenus_RS_MODIFIER_APPEL_NONOBLIG, &EcrMenus_RS_RegrouperSousPere, &EcrMenus_RS_ReactiverFicheCours, &EcrMenus_RS_MenuPermuterDeuxCours, &EcrMenus_RS_MenuPermuterDeuxSeances, &SXReouvertureBases_RS_Parametrage, &SXReouvertureBases_RS_NombreBases, &SXReouvertureBases_RS_AfficherMenuRouvrir, &SXReouvertureBases_RS_Valider, &SXReouvertureBases_RS_Annuler});
}

} // namespace orv
