// Start-up of the network-order sequence test: its orders registered by class name.

#include "selftest/ordres/Module.h"

#include "core/objet/MetaInfo.h"
#include "data/reseau/Module.h"
#include "selftest/ordres/TestEnvoiOrdresReseauAsynchroneEtSynchrone.h"

namespace orv {

void InitialiserModule_selftest_ordres()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_data_reseau();
    EnregistrerClasse<TTestEnvoiOrdresReseauAsynchroneEtSynchrone>();
    EnregistrerClasse<TPremierOrdre>();
    EnregistrerClasse<TDeuxiemeOrdre>();
    EnregistrerClasse<TTroisiemeOrdre>();
}

} // namespace orv
