// Start-up of the establishments library: explicit, in dependency order, once.

#include "domain/etablissements/Module.h"

#include "domain/etablissements/Etablissement.h"
#include "domain/ressources/Module.h"

namespace orv {

void InitialiserModule_domain_etablissements()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_domain_ressources();
    DeclarerResourceStringsEtablissement();
}

} // namespace orv
