#pragma once
// The course-type screens' world in the program: the connection's access mode, the program's
// shared colour dialog, the duration chooser over the shared selection dialog, and the main
// window's display shown again when it shows course types. It reads the open base at each call
// and keeps none.
//
//   Possede<IMondeTypologies> monde = CreerMondeTypologiesProgramme();   // the family's (CreerEcransTypologies)
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/parametres/typologies/MondeTypologies.h"

#include <memory>

namespace orv {

Possede<IMondeTypologies> CreerMondeTypologiesProgramme();

} // namespace orv
