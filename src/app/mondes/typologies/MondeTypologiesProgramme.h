#pragma once
// The course-type screens' world in the program: the screens' host over the base ABase answers
// at each call (Base() raises between bases: the screens are only opened on an open base), the
// connection's access mode, the program's shared colour dialog, the duration chooser over the
// selection dialog handed in (the program's; it outlives the world), and the main window's display shown again when it shows course types.
//
//   Possede<IMondeTypologies> monde = CreerMondeTypologiesProgramme(source, dialogue);   // the family's (CreerEcransTypologies)
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/typologies/MondeTypologies.h"

#include <memory>

namespace orv {

class TFicheSelection;

Possede<IMondeTypologies> CreerMondeTypologiesProgramme(TSourceBase ABase, TFicheSelection& ASelection);

} // namespace orv
