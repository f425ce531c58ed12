// Start-up of the resource, group and room rules: explicit, in dependency order, once.

#include "business/ressources/Module.h"

#include "business/relations/Module.h"
#include "business/ressources/ResultatsSalles.h"

namespace orv {

void InitialiserModule_business_ressources()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_business_relations();
    InitialiserUnite_ResultatsSalles();
}

} // namespace orv
