#pragma once
// The course-type screens in the program, one family over a world made for the program's life
// (the selection dialog keeps its editors from one base to the next) that reads the base open
// at each call through the source handed in:
// the settings window's course types page over the course types' world, the tabs' presence
// display, which asks nothing of it, and the selection dialog's editors that its "Nouveau" opens.
// The pages are registered under their class names when the family is made and withdrawn when it
// goes, before their world; the editors leave the dialog with the world.
//
//   FEcransTypologies = &familles.Ajouter(CreerEcransTypologies(TRegistreClassesCadres::Programme(), baseOuverte,
//                                                               *FFicheSelection));
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/FamilleEcrans.h"
#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"

namespace orv {

class TFicheSelection;
class TRegistreClassesCadres;

// ARegistre and ADialogue (the program's selection dialog) outlive the family; ABase answers the
// open base (null between bases). The dialog's "Nouveau" opens the family's editors from the
// family's making to its end; its duration choice is that dialog.
Possede<TFamilleEcrans> CreerEcransTypologies(TRegistreClassesCadres& ARegistre, TSourceBase ABase,
                                              TFicheSelection& ADialogue);

} // namespace orv
