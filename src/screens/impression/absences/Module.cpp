// Start-up of the attendance sheet print: explicit, once.

#include "screens/impression/absences/Module.h"

#include "printing/listesimprimables/Module.h"
#include "runtime/traduction/ModulesProcessus.h"
#include "screens/impression/absences/Messages.h"
#include "screens/impression/absences/MessagesReleveAbsence.h"

namespace orv {

void DeclarerResourceStringsImpressionFeuillesPresence()
{
    TModulesProcessus::DeclarerResourceStrings({&ImprimableFeuillePresence_RS_TitreListe,
                                                &ImprimableFeuillePresence_RS_Signature,
                                                &FicheImpFeuillePresence_RS_TitrePage,
                                                &FicheImpFeuillePresence_RS_TitreFenetre,
                                                &FicheImpFeuillePresence_RS_Filtres,
                                                &SelectionRessource_RS_TitrePromotion,
                                                &SelectionRessource_RS_TitreRegroupement,
                                                &SelectionRessource_RS_Titre});
}

void InitialiserModule_screens_impression_absences()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;
    InitialiserModule_printing_listesimprimables();
    DeclarerResourceStringsImpressionFeuillesPresence();
    DeclarerResourceStringsRelevesAbsences();
}

} // namespace orv
