// Start-up of the time grid library: explicit, in dependency order, once.

#include "domain/temps/Module.h"

#include "core/objet/MetaInfo.h"
#include "domain/parametres/Module.h"
#include "domain/temps/ParametresTemps.h"
#include "domain/temps/SemaineEtPlace.h"

namespace orv {

void InitialiserModule_runtime_traduction();

void InitialiserModule_domain_temps()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_domain_parametres();
    InitialiserModule_runtime_traduction();

    EnregistrerClasse<TParametresTemps>();
    EnregistrerClasse<EExceptionParametresTemps>();
    DeclarerResourceStringsSemaineEtPlace();
}

} // namespace orv
