#pragma once
// The establishment settings pages in the program (half-days and lunch break, sites and travel
// delays): their family of screens over one world made for the program's life
// (CreerMondeParametresEtablissementProgramme, which reads the base open at each call). The pages
// are registered under their class names when the family is made, so that the settings window
// shows them, and withdrawn when it goes, before their world.
//
//   (void)familles.Ajouter(CreerEcransParametresEtablissement(TRegistreClassesCadres::Programme(),
//                                                             [&familles] { return familles.Base(); }));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/FamilleEcrans.h"
#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TRegistreClassesCadres;

// ARegistre outlives the family; ABase answers the open base (null between bases).
Possede<TFamilleEcrans> CreerEcransParametresEtablissement(TRegistreClassesCadres& ARegistre, TSourceBase ABase);

} // namespace orv
