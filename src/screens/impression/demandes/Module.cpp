// Start-up of the booking-request prints: explicit, once.

#include "screens/impression/demandes/Module.h"

#include "printing/listesimprimables/Module.h"
#include "runtime/traduction/ModulesProcessus.h"
#include "screens/impression/demandes/Messages.h"

namespace orv {

void InitialiserModule_screens_impression_demandes()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Raised before the calls below, so a second call returns at once, even one made while they
    // run, and the four texts are declared a single time. The list printing module is started
    // first, then come this module's own strings.
    initialise = true;
    InitialiserModule_printing_listesimprimables();
    TModulesProcessus::DeclarerResourceStrings({&EcrImpDemandeReservationListe_RS_TitreFenetre,
                                                &EcrImpDemandeReservationListe_RS_TitrePage,
                                                &EcrImpSuiviDeDemandeListe_RS_TitreFenetre,
                                                &EcrImpSuiviDeDemandeListe_RS_TitrePage});
}

} // namespace orv
