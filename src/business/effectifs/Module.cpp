// Start-up of the head-count and course-week rules: explicit, in dependency order, once.

#include "business/effectifs/Module.h"

#include "business/effectifs/EffectifCalcule.h"
#include "business/relations/Module.h"
#include "timetable/base/GlobalesEssai.h"

namespace orv {

void InitialiserModule_business_effectifs()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_business_relations();
    AjouterReinitialisationGlobalesBaseOV(&TCacheEffectifCalcule::Reinitialiser);
}

} // namespace orv
