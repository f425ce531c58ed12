#pragma once
// The contribution dialog's world in the program: the current tab, the course list's selection
// and the teachers of the base handed in, the changes through the resources service, the program's
// waiting and message boxes, the refresh of the current display. The menu command that opens the
// dialog makes one for that run.
//
//   const Possede<IMondeApport> monde = CreerMondeApportProgramme(base);
//   (void)SaisirApportProfesseurs(*monde, TypeGenreSaisie::GS_QuotiteHebdoProfesseur);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/planning/parametres/ApportProfesseurs.h"

#include <memory>

namespace orv {

class TBaseXiOV;

// ABase outlives the world.
Possede<IMondeApport> CreerMondeApportProgramme(TBaseXiOV& ABase);

} // namespace orv
