// Start-up of the dBase files: explicit, in dependency order, once.

#include "exchange/dbase/Module.h"

#include "exchange/dbase/Messages.h"
#include "exchange/moteur/Module.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void DeclarerResourceStringsDBase()
{
    // A text added to Messages.h through ORV_RESOURCESTRING has to be listed here as well, or this
    // call does not declare it.
    TModulesProcessus::DeclarerResourceStrings({
        &DBase_RS_ChampManquant_SS,
        &DBase_RS_ErreurConversionEnDate,
        &DBase_RS_ErreurConversionEnBouleen,
        &DBase_RS_ErreurConversionEnChaine,
        &DBase_RS_ErreurConversionEnNombre,
        &DBase_RS_NomFichierNomDuChamp_SS,
    });
}

void InitialiserModule_exchange_dbase()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the calls below, so that an initialiser leading back here returns at once instead
    // of recursing.
    initialise = true;

    InitialiserModule_exchange_moteur();
    DeclarerResourceStringsDBase();
}

} // namespace orv
