// Start-up of the stored data items library: explicit, in dependency order, once.

#include "data/donnees/Module.h"

#include "core/objet/MetaInfo.h"
#include "data/donnees/SerialisateurNetArticle.h"
#include "data/donnees/SerialisateurNetBooleen.h"
#include "values/types/Module.h"

namespace orv {

void InitialiserModule_data_donnees()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_values_types();

    // SerialisateurNetArticle
    EnregistrerClasse<TSerialisateurNetChaineCourte>();
    EnregistrerClasse<TSerialisateurNetBooleen>();
}

} // namespace orv
