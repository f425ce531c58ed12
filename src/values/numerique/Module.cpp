// Start-up of the numeric values library: explicit, in dependency order, once.

#include "values/numerique/Module.h"

#include "core/serialisation/Module.h"
#include "values/numerique/ChaineCourte.h"
#include "values/numerique/DeclarationTypeValeur.h"
#include "values/numerique/LoginCrypte.h"
#include "values/numerique/MotDePasseCrypte.h"

namespace orv {

void InitialiserModule_values_numerique()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_core_serialisation();

    // Type_ChaineCourte3 ... Type_ChaineCourte255
    DeclarerChainesCourtes();
    // LoginCrypte, MotDePasseCrypte
    DeclarerTypeValeur(TypeInfoLoginCrypte());
    DeclarerTypeValeur(TypeInfoMotDePasseCrypte());
}

} // namespace orv
