// Start-up of the SQL import source: explicit, in dependency order, once.

#include "exchange/sql/Module.h"

#include "exchange/rapport/Module.h"
#include "exchange/sql/Messages.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void InitialiserModule_exchange_sql()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_exchange_rapport();
    TModulesProcessus::DeclarerResourceStrings({
        &ImportSQL_RS_ErreurConnexion,
        &ImportSQL_RS_ErreurRequete,
        &ImportSQL_RS_RequeteRefusee,
        &ImportSQL_RS_ChampIntrouvable,
    });
}

} // namespace orv
