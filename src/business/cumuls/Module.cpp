// Start-up of the occupation figures and cumulations: explicit, in dependency order, once.

#include "business/cumuls/Module.h"

#include "business/cumuls/ElevesEnCommun.h"
#include "business/cumuls/ParametresOccupation.h"
#include "business/parcours/Module.h"
#include "business/ressources/Module.h"
#include "timetable/base/RemiseAZeroEtatProcessus.h"

namespace orv {

namespace {

void ReinitialiserEtatCumuls()
{
    ReinitialiserParametresOccupation();
    LibererElevesEnCommun();
}

} // namespace

void InitialiserModule_business_cumuls()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_business_parcours();
    InitialiserModule_business_ressources();
    AjouterRemiseAZeroEtatProcessus(&ReinitialiserEtatCumuls);
}

} // namespace orv
