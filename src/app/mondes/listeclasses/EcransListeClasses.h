#pragma once
// The promotion list in the program: its family of screens (the promotion list,
// "TFicheListeClasse") over the world of the open base (TMondeListeClasseProgramme). Each screen
// is handed the world of the open base, made when the base has opened (or at the first request,
// once the user's settings are read) and freed before it closes; between bases the registry's
// labelled placeholder shows.
//
//   auto& ecrans = familles.Ajouter(CreerEcransListeClasses(TRegistreClassesCadres::Programme(), selection,
//                                                           app.SourceObjetDomainePrincipal()));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"
#include "presentation/panneaux/ObjetDomainePrincipal.h"

namespace orv {

class TMondeListeClasseProgramme;
class TFicheSelection;
class TRegistreClassesCadres;

// ARegistre and ASelection (the program's selection dialog, which the world's column choices
// open) outlive the family; AObjetDomaine answers the main window's week panel object, whose
// panel follows the calendar chosen in the list (null: no main window).
Possede<TMondeDeBase<TMondeListeClasseProgramme>> CreerEcransListeClasses(TRegistreClassesCadres& ARegistre,
                                                                           TFicheSelection& ASelection,
                                                                           TSourceObjetDomainePrincipal AObjetDomaine);

} // namespace orv
