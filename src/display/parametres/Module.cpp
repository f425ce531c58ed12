// Start-up of the settings and preferences windows: their resource strings.

#include "display/parametres/Module.h"

#include "display/parametres/Messages.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

// Later calls do nothing, because the static flag lasts for the whole process.
void InitialiserModule_display_parametres()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;
    DeclarerResourceStringsParametres();
}

// Bypasses that flag, so it can be called again when declarations have been reset. The list is
// written by hand and has to follow Messages.h: a string left out is not declared here.
void DeclarerResourceStringsParametres()
{
    TModulesProcessus::DeclarerResourceStrings(
        {&GroupesDeTravailParametre_RS_CTraduction, &GroupesDeTravailParametre_RS_OngletModeleImpression,
         &GroupesDeTravailParametre_RS_OngletModeleCours, &GroupesDeTravailPreference_RS_Langue,
         &FicheModaleAffichageParametre_RS_Parametres, &FicheModaleAffichageParametre_RS_Fermer,
         &FicheParamsInfosDynamiques_RS_Titre, &FicheParamsInfosDynamiques_RS_Fermer});
}

} // namespace orv
