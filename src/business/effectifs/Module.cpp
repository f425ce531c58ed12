// Start-up of the head-count and course-week rules: explicit, in dependency order, once.

#include "business/effectifs/Module.h"

#include "business/effectifs/EffectifCalcule.h"
#include "business/relations/Module.h"
#include "timetable/base/RemiseAZeroEtatProcessus.h"

namespace orv {

void InitialiserModule_business_effectifs()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_business_relations();
    AjouterRemiseAZeroEtatProcessus(&TCacheEffectifCalcule::Reinitialiser);
}

} // namespace orv
