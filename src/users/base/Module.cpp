// Start-up of the users base: explicit, in dependency order, once.

#include "users/base/Module.h"

#include "data/utilisateurs/Module.h"
#include "domain/cours/Module.h"
#include "domain/referentiel/Module.h"

namespace orv {

void InitialiserModule_users_base()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_data_utilisateurs();
    InitialiserModule_domain_cours();
    InitialiserModule_domain_referentiel();
}

} // namespace orv
