#pragma once
// The texts of the printed grids: resource strings, so that the current language replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// Follows the title of a grid whose footnotes go on over another page.
ORV_RESOURCESTRING(RenvoisCours_RS_Suite, 63650, "suite")
// Written across a slot of a grid without any hour.
ORV_RESOURCESTRING(ImprimableGrille_RS_AucunCours, 63655, "Aucun cours")
// Asked once per job when a footnote block cannot hold a grid's title and first footnote.
ORV_RESOURCESTRING(ImprimableGrille_RS_RenvoisIllisibles, 63656, "Certains renvois seront illisibles !")
ORV_RESOURCESTRING(ImprimableGrille_RS_InterrompreOperation, 63657, "Voulez-vous interrompre l'opération ?")
ORV_RESOURCESTRING(ImprimableGrille_RS_InterruptionRenvois, 63658, "Interruption renvois illisibles")

void DeclarerResourceStringsGrilleImpression();

} // namespace orv
