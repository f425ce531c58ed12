#pragma once
// The cursus list in the program: the family of the cursus list ("TFicheListeCursus") over the
// world of the open base (TMondeListeCursusProgramme), and the family of the detail frame of the
// cursus display ("TFicheAffichageCursus") over its own world (TMondeDetailCursusProgramme), which
// reads the list's cursus filter: added after the list's, it closes before it. Each world is made
// when the base has opened (or at the first request, once the user's settings are read) and
// freed before it closes; between bases the tab shows the registry's labelled placeholder.
//
//   auto& liste = familles.Ajouter(CreerEcransListeCursus(registre));
//   (void)familles.Ajouter(CreerEcransDetailCursus(registre, liste));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TMondeDetailCursusProgramme;
class TMondeListeCursusProgramme;
class TRegistreClassesCadres;

// ARegistre outlives the families, AListe the detail's.
Possede<TMondeDeBase<TMondeListeCursusProgramme>> CreerEcransListeCursus(TRegistreClassesCadres& ARegistre);
Possede<TMondeDeBase<TMondeDetailCursusProgramme>>
CreerEcransDetailCursus(TRegistreClassesCadres& ARegistre, TMondeDeBase<TMondeListeCursusProgramme>& AListe);

} // namespace orv
