// Start-up of the stored user copies: explicit, in dependency order, once; registers their
// stored layouts.

#include "storage/utilisateurs/Module.h"

#include "domain/cours/Module.h"
#include "domain/referentiel/Module.h"
#include "storage/base/Module.h"
#include "storage/utilisateurs/NetCopiesUtilisateurs.h"

namespace orv {

void InitialiserModule_storage_utilisateurs()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_storage_base();
    InitialiserModule_domain_referentiel();
    InitialiserModule_domain_cours();
    EnregistrerDispositionsCopiesUtilisateurs();
}

} // namespace orv
