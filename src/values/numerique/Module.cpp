// Start-up of the numeric values library: explicit, in dependency order, once.

#include "values/numerique/Module.h"

#include "core/serialisation/Module.h"
#include "values/numerique/ChaineCourte.h"
#include "values/numerique/DeclarationTypeValeur.h"
#include "values/numerique/LoginCrypte.h"
#include "values/numerique/MotDePasseCrypte.h"
#include "values/numerique/Type_GenreService.h"
#include "values/numerique/Type_OrigineConstruction.h"
#include "values/numerique/Type_TelephonePortable.h"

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
    // Type_TelephonePortable, Type_OrigineConstruction, Type_GenreService: no companions of
    // their own; the registries answer the defaults of their kinds.
    DeclarerTypeValeur(TypeInfoTelephonePortable());
    DeclarerTypeValeur(TypeInfoOrigineConstruction());
    DeclarerTypeValeur(TypeInfoGenreService());
    DeclarerTypeValeur(TypeInfoDateService());
}

} // namespace orv
