// Start-up of the SQL import dialogs: explicit, once.

#include "exchange/dialogues/sql/Module.h"

#include "exchange/dialogues/sql/Messages.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void InitialiserModule_exchange_dialogues_sql()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    TModulesProcessus::DeclarerResourceStrings({&FicheEditerSQL_RS_Titre});
}

} // namespace orv
