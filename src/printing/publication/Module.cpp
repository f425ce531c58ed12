// Start-up of the web publication: explicit, once.

#include "printing/publication/Module.h"

#include "printing/publication/Messages.h"

#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

// Hands over the addresses of the resource strings, not their texts. A Publication_RS_ constant
// missing from the list is not declared by this start-up.
void DeclarerResourceStringsPublicationWeb()
{
    TModulesProcessus::DeclarerResourceStrings(
        {&Publication_RS_PagesModifieesTitre, &Publication_RS_RenommageReussi, &Publication_RS_RenommageEchoue,
         &Publication_RS_PagesObsoletesSupervisees, &Publication_RS_RepertoireIntrouvable,
         &Publication_RS_GestionImpossible, &Publication_RS_GenerationImpossible, &Publication_RS_FichiersIgnores,
         &Publication_RS_PagesNonEcrites, &Publication_RS_SansDestination,
         &Publication_RS_RacineNonConfirmee});
}

void InitialiserModule_printing_publication()
{
    // The flag outlives the call and is raised before the texts are declared, so a second call
    // returns at once without declaring them again.
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;
    DeclarerResourceStringsPublicationWeb();
}

} // namespace orv
