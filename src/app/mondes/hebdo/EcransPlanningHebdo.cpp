/*
 * Builds the weekly planning's family by joining its display form to a factory that makes its
 * world from the operations and the sources.
 */
#include "app/mondes/hebdo/EcransPlanningHebdo.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/hebdo/MondePlanningHebdoProgramme.h"
#include "screens/planning/hebdo/FicheAffichageGrillePlanningHebdomadaire.h"

namespace orv {

Possede<TMondeDeBase<TMondePlanningHebdoProgramme>> CreerEcransPlanningHebdo(TRegistreClassesCadres& ARegistre,
                                                                              TContexteOperationsCoursProgramme& AOperations,
                                                                              TSourcesGrillesProgramme ASources)
{
    // std::ref makes the factory keep a reference to the operations instead of a copy, hence the
    // need for them to outlive the family.
    return FairePossede<TEcransMonde<TMondePlanningHebdoProgramme, TFicheAffichageGrillePlanningHebdomadaire>>(
        ARegistre, ecrans::FabriqueMonde<TMondePlanningHebdoProgramme>(std::ref(AOperations), std::move(ASources)));
}

} // namespace orv
