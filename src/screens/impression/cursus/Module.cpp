// Start-up of the cursus prints: explicit, once.

#include "screens/impression/cursus/Module.h"

#include "printing/listesimprimables/Module.h"
#include "runtime/traduction/ModulesProcessus.h"
#include "screens/impression/cursus/Messages.h"

namespace orv {

void InitialiserModule_screens_impression_cursus()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the calls below, so that a call coming back here during start-up returns at once.
    initialise = true;
    InitialiserModule_printing_listesimprimables();
    // Takes the addresses of the strings, all seven of Messages.h; one added there has to be added
    // here as well to be declared with them.
    TModulesProcessus::DeclarerResourceStrings({&EcrImpCursus_RS_ChoixImpression, &EcrImpCursus_RS_Recapitulatif,
                                                &EcrImpCursus_RS_Detail, &EcrImpCursus_RS_UneListeParCursus,
                                                &EcrImpCursus_RS_UneListeParPage, &EcrImpCursus_RS_UnePromotionParLigne,
                                                &EcrImpCursus_RS_ListeCursus});
}

} // namespace orv
