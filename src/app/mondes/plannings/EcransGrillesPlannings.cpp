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
    return FairePossede<TEcransMonde<TMondePlanningsProgramme, TFicheAffichageGrillePlanningRessource,
                                     TFicheAffichageGrillePlanningGeneral>>(
        ARegistre, [&AOperations, sources = std::move(ASources)](TBaseXiOV& ABase, TParametresUtilisateur* AParametres) {
            return AParametres ? FairePossede<TMondePlanningsProgramme>(ABase, *AParametres, AOperations, sources)
                               : Possede<TMondePlanningsProgramme>();
        });
}

} // namespace orv
