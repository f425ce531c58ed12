// Start-up of the stored course tables: explicit, in dependency order, once; registers their
// stored layouts.

#include "storage/cours/Module.h"

#include "domain/matieres/Module.h"
#include "storage/base/Module.h"
#include "storage/cours/NetPonderation.h"
#include "storage/cours/NetTypologieCours.h"

namespace orv {

void InitialiserModule_storage_cours()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_storage_base();
    InitialiserModule_domain_matieres();
    EnregistrerDispositionsTypologieCours();
    EnregistrerDispositionsPonderation();
}

} // namespace orv
