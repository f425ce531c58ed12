#pragma once
// The dialog of the students in common between parts, as the student management opens it for
// one check: it shows the pairs of parts that share students without a link, lets the user
// restore links or untick the common students, and applies his choices when he validates.
//
//   Possede<IFicheElevesEnCommuns> fiche = CreerFichePartieElevesEnCommun(base);
//   VerifierElevesEnCommun(classes, dernier, forcer, bilan, fiche.get(), AvecPatienceDes(dialogues));
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "rules/ressources/ElevesEnCommunRegles.h"

#include <memory>

namespace orv {

class TBaseXiOV;

// ABase, whose parts and students the dialog shows, outlives it.
Possede<IFicheElevesEnCommuns> CreerFichePartieElevesEnCommun(TBaseXiOV& ABase);

} // namespace orv
