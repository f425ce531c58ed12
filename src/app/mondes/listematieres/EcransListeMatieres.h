#pragma once
// The subject list in the program: its family of screens (the subject list,
// "TFichelisteMatiere") over the world of the open base (TMondeListeMatieresProgramme). Each
// screen is handed the world of the open base, made when the base has opened (or at the first
// request, once the user's settings are read) and freed before it closes; between bases the
// registry's labelled placeholder shows.
//
//   auto& ecrans = familles.Ajouter(CreerEcransListeMatieres(TRegistreClassesCadres::Programme()));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TMondeListeMatieresProgramme;
class TFicheSelection;
class TRegistreClassesCadres;

// ARegistre and ASelection (the program's selection dialog, which the worlds open) outlive the family.
Possede<TMondeDeBase<TMondeListeMatieresProgramme>> CreerEcransListeMatieres(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection);

} // namespace orv
