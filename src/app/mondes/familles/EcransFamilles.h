#pragma once
// The families page in the program: its family of screens (the families page, "TFicheFamille")
// over the world of the open base (TMondeFamillesProgramme, handed the base and its user's
// settings). The world is made when the base has opened (or at the first request, once the
// user's settings are read) and freed before it closes; between bases the registry's labelled
// placeholder shows.
//
//   (void)familles.Ajouter(CreerEcransFamilles(TRegistreClassesCadres::Programme()));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TMondeFamillesProgramme;
class TRegistreClassesCadres;

// ARegistre outlives the family.
Possede<TMondeDeBase<TMondeFamillesProgramme>> CreerEcransFamilles(TRegistreClassesCadres& ARegistre);

} // namespace orv
