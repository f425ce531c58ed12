#pragma once
// The room-group screen in the program: its family ("TFicheGeneration", the rooms tab's display
// "GROUPESALLE") over the world of the open base (TMondeGenerationSallesProgramme, which reads
// the room list's world through its sources), made when the base has opened (or at the first
// request, once the user's settings are read) and freed before it closes; between bases the
// display shows the registry's labelled placeholder.
//
//   auto& generation = familles.Ajouter(CreerEcransGenerationSalles(registre, sources));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "app/mondes/listesalles/MondeGenerationSallesProgramme.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TRegistreClassesCadres;

// ARegistre outlives the family.
Possede<TMondeDeBase<TMondeGenerationSallesProgramme>> CreerEcransGenerationSalles(TRegistreClassesCadres& ARegistre,
                                                                                   TSourcesGenerationSalles ASources);

} // namespace orv
