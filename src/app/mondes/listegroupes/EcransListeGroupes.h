#pragma once
// The group list in the program: its family of screens (the group list, "TFicheListeGroupe")
// over the world of the open base (TMondeListeGroupeProgramme). Each screen is handed the world
// of the open base, made when the base has opened (or at the first request, once the user's
// settings are read) and freed before it closes; between bases the registry's labelled
// placeholder shows.
//
//   auto& ecrans = familles.Ajouter(CreerEcransListeGroupes(TRegistreClassesCadres::Programme()));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TMondeListeGroupeProgramme;
class TFicheSelection;
class TRegistreClassesCadres;

// ARegistre and ASelection (the program's selection dialog, which the world's column choices
// open) outlive the family.
Possede<TMondeDeBase<TMondeListeGroupeProgramme>> CreerEcransListeGroupes(TRegistreClassesCadres& ARegistre, TFicheSelection& ASelection);

} // namespace orv
