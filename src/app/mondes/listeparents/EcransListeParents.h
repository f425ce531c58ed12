#pragma once
// The parents list in the program: its family of screens (the parents list,
// "TFicheListeParents") over the world of the open base (TMondeListeParentsProgramme). Each
// screen is handed the world of the open base, made when the base has opened (or at the first
// request, once the user's settings are read) and freed before it closes; between bases the
// registry's labelled placeholder shows.
//
//   auto& ecrans = familles.Ajouter(CreerEcransListeParents(TRegistreClassesCadres::Programme()));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TMondeListeParentsProgramme;
class TRegistreClassesCadres;

// ARegistre outlives the family.
Possede<TMondeDeBase<TMondeListeParentsProgramme>> CreerEcransListeParents(TRegistreClassesCadres& ARegistre);

} // namespace orv
