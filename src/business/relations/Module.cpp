// Start-up of the resource and course rules: explicit, in dependency order, once.

#include "business/relations/Module.h"

#include "business/parcours/Module.h"
#include "business/relations/Compactage.h"
#include "timetable/base/RemiseAZeroEtatProcessus.h"

namespace orv {

void InitialiserModule_business_relations()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_business_parcours();
    AjouterRemiseAZeroEtatProcessus(&ReinitialiserVerrouillageCompactage);
}

} // namespace orv
