// Start-up of the user's settings: explicit, in dependency order, once.

#include "users/parametres/Module.h"

#include "business/calendriers/Module.h"
#include "business/cumuls/Module.h"
#include "business/relations/Module.h"
#include "business/services/Module.h"
#include "business/voeux/Module.h"
#include "runtime/traduction/ModulesProcessus.h"
#include "timetable/base/RemiseAZeroEtatProcessus.h"
#include "users/base/Module.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/Messages.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

namespace {

// The three states outlive a base, so without this reset the next base would start with the lists
// and session of the previous one.
void ReinitialiserParametresUtilisateur()
{
    LibererTousLesParametresUtilisateur();
    ReinitialiserInfosListes();
    ReinitialiserEtatSession();
}

} // namespace

void InitialiserModule_users_parametres()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the calls below, so a call that comes back here during start-up returns at once
    // instead of starting again.
    initialise = true;

    InitialiserModule_users_base();
    InitialiserModule_business_relations();
    InitialiserModule_business_services();
    InitialiserModule_business_calendriers();
    InitialiserModule_business_cumuls();
    InitialiserModule_business_voeux();
    TModulesProcessus::DeclarerResourceStrings({&ChoixLangue_RS_Francais, &ChoixLangue_RS_Italien,
                                                &ChoixLangue_RS_Anglais, &ChoixLangue_RS_LCIDInterface});
    // Reached once thanks to the flag above, so the reset is registered a single time. It is a
    // plain function pointer and carries no state of its own.
    AjouterRemiseAZeroEtatProcessus(&ReinitialiserParametresUtilisateur);
}

} // namespace orv
