// Start-up of the directory import source: explicit, in dependency order, once.

#include "exchange/ldap/Module.h"

#include "exchange/ldap/Messages.h"
#include "exchange/rapport/Module.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void InitialiserModule_exchange_ldap()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the calls below, so that a call coming back here while they run returns at once.
    initialise = true;

    InitialiserModule_exchange_rapport();
    // A text added to Messages.h must be listed here too, or this start-up does not declare it.
    TModulesProcessus::DeclarerResourceStrings({
        &ImportLDAP_RS_ConnexionImpossible, &ImportLDAP_RS_RechercheInterrompue,
        &ImportLDAP_RS_AdresseInvalide,     &ImportLDAP_RS_RechercheTronquee,    &ImportLDAP_RS_VRAI,
        &ImportLDAP_RS_FAUX,                &ImportLDAP_RS_ChaineOctets,         &ImportLDAP_RS_ErreurServeur,
    });
}

} // namespace orv
