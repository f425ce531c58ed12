#pragma once
// The programmes display of the teachers in the program: its family of screens
// ("TFicheAffichageProgramme") over the world of the open base (TMondeProgrammesProgramme),
// which reaches the course operations handed in. Each screen is handed the world of the open
// base, made when the base has opened (or at the first request, once the user's settings are
// read) and freed before it closes; between bases the registry's labelled placeholder shows.
//
//   auto& ecrans = familles.Ajouter(CreerEcransProgrammes(TRegistreClassesCadres::Programme(), operations));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TContexteOperationsCoursProgramme;
class TMondeProgrammesProgramme;
class TRegistreClassesCadres;

// ARegistre outlives the family.
Possede<TMondeDeBase<TMondeProgrammesProgramme>> CreerEcransProgrammes(TRegistreClassesCadres& ARegistre,
                                                                       TContexteOperationsCoursProgramme& AOperations);

} // namespace orv
