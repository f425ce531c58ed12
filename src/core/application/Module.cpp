// Start-up of the application layer: explicit, in dependency order, once.

#include "core/application/ChaineDemarrage.h"
#include "core/application/CmdLine.h"
#include "core/application/ServiceNT.h"
#include "core/application/ServicesApplication.h"
#include "core/objet/Module.h"
#include "core/serialisation/Module.h"
#include "core/traduction/Dictionnaire.h"
#include "core/traduction/Hachage.h"
#include "values/temps/Module.h"

#include <cstdlib>

namespace orv {

void InitialiserModule_core_traduction();

void InitialiserModule_core_application()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_core_objet();
    InitialiserModule_core_serialisation();
    InitialiserModule_values_temps();
    InitialiserModule_core_traduction();

    // The start-up checks, in the order of their units: the language module, then the
    // cryptographic provider.
    TChaineDemarrage::Ajouter(&VerifierModuleDeRessources);
    TChaineDemarrage::Ajouter(&TSingletonCryptographieMS::Initialiser);

    CreerGestionnaireEvenementsServices();
    std::atexit(&LibererGestionnaireEvenementsServices);
    TServiceNTSarvex::Creer(TCmdLine::Arguments());
}

} // namespace orv
