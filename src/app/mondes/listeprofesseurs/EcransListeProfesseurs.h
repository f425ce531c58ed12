#pragma once
// The teacher list in the program: its family of screens (the teacher list,
// "TFicheListeProfesseur") over the world of the open base (TMondeListeProfesseurProgramme).
// Each screen is handed the world of the open base, made when the base has opened (or at the
// first request, once the user's settings are read) and freed before it closes; between bases
// the registry's labelled placeholder shows.
//
//   auto& ecrans = familles.Ajouter(CreerEcransListeProfesseurs(TRegistreClassesCadres::Programme()));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TMondeListeProfesseurProgramme;
class TFicheSelection;
class TRegistreClassesCadres;

// ARegistre and ASelection (the program's selection dialog, which the world's column choices
// open) outlive the family.
Possede<TMondeDeBase<TMondeListeProfesseurProgramme>> CreerEcransListeProfesseurs(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection);

} // namespace orv
