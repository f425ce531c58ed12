/*
 * Builds the family that ties the resource and general planning forms to one shared world, whose
 * factory carries the course operations and the grid sources.
 */
#include "app/mondes/plannings/EcransGrillesPlannings.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/plannings/MondePlanningsProgramme.h"
#include "screens/planning/plannings/FicheAffichageGrillePlanningGeneral.h"
#include "screens/planning/plannings/FicheAffichageGrillePlanningRessource.h"

namespace orv {

Possede<TMondeDeBase<TMondePlanningsProgramme>> CreerEcransPlannings(TRegistreClassesCadres& ARegistre,
                                                                      TContexteOperationsCoursProgramme& AOperations,
                                                                      TSourcesGrillesProgramme ASources)
{
    // std::ref hands the operations over by reference, so the world works on the caller's object;
    // the sources are moved in, leaving the caller's parameter spent.
    return FairePossede<TEcransMonde<TMondePlanningsProgramme, TFicheAffichageGrillePlanningRessource,
                                     TFicheAffichageGrillePlanningGeneral>>(
        ARegistre, ecrans::FabriqueMonde<TMondePlanningsProgramme>(std::ref(AOperations), std::move(ASources)));
}

} // namespace orv
