#pragma once
// The weekly planning in the program: the family of its display form
// ("TFicheAffichageGrillePlanningHebdomadaire") over the world of the open base
// (TMondePlanningHebdoProgramme), made when the base has opened (or at the first request, once
// the user's settings are read) and freed before it closes.
//
//   (void)familles.Ajouter(CreerEcransPlanningHebdo(registre, operations, sources));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "app/mondes/grille/ServicesGrillesProgramme.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TContexteOperationsCoursProgramme;
class TMondePlanningHebdoProgramme;
class TRegistreClassesCadres;

// ARegistre and AOperations outlive the family.
Possede<TMondeDeBase<TMondePlanningHebdoProgramme>> CreerEcransPlanningHebdo(TRegistreClassesCadres& ARegistre,
                                                                              TContexteOperationsCoursProgramme& AOperations,
                                                                              TSourcesGrillesProgramme ASources = {});

} // namespace orv
