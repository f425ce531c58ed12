#pragma once
// The resource planning and the general planning in the program: the family of both display
// forms ("TFicheAffichageGrillePlanningRessource", "TFicheAffichageGrillePlanningGeneral") over
// one world of the open base (TMondePlanningsProgramme), made when the base has opened (or at the
// first request, once the user's settings are read) and freed before it closes.
//
//   (void)familles.Ajouter(CreerEcransPlannings(registre, operations, sources));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "app/mondes/grille/ServicesGrillesProgramme.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TContexteOperationsCoursProgramme;
class TMondePlanningsProgramme;
class TRegistreClassesCadres;

// ARegistre and AOperations outlive the family.
Possede<TMondeDeBase<TMondePlanningsProgramme>> CreerEcransPlannings(TRegistreClassesCadres& ARegistre,
                                                                      TContexteOperationsCoursProgramme& AOperations,
                                                                      TSourcesGrillesProgramme ASources = {});

} // namespace orv
