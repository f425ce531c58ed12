// Start-up of the courses library: explicit, in dependency order, once.

#include "domain/cours/Module.h"

#include "domain/cours/Administre.h"
#include "domain/matieres/Module.h"
#include "domain/ressources/Module.h"

namespace orv {

void InitialiserModule_domain_cours()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_domain_matieres();
    InitialiserModule_domain_ressources();
    DeclarerResourceStringsAdministre();
}

} // namespace orv
