// Start-up of the application layer: explicit, in dependency order, once.

#include "runtime/application/ChaineDemarrage.h"
#include "runtime/application/CmdLine.h"
#include "runtime/application/ServiceNT.h"
#include "runtime/application/ServicesApplication.h"
#include "core/objet/Module.h"
#include "core/serialisation/Module.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/Hachage.h"
#include "values/temps/Module.h"

#include <cstdlib>

namespace orv {

void InitialiserModule_runtime_traduction();

void InitialiserModule_runtime_application()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_core_objet();
    InitialiserModule_core_serialisation();
    InitialiserModule_values_temps();
    InitialiserModule_runtime_traduction();

    // The start-up checks, in the order of their units: the language module, then the
    // cryptographic provider.
    TChaineDemarrage::Ajouter(&VerifierModuleDeRessources);
    TChaineDemarrage::Ajouter(&TSingletonCryptographieMS::Initialiser);

    CreerGestionnaireEvenementsServices();
    std::atexit(&LibererGestionnaireEvenementsServices);
    TServiceNTSarvex::Creer(TCmdLine::Arguments());
}

} // namespace orv
