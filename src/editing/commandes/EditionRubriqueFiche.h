#pragma once
// What a click on a line of the course sheet does: a title line chooses resources to add (or
// rooms to ask for), a rubric line a resource to put in its place, the subject line a new
// subject; and the replacement of the subject of the sheet's courses.
//
//   EditerRubriqueFicheCours(ctx, 7, 1);   // the first room of the sheet clicked
//
// Threads: the user-interface thread only.

#include <cstdint>

namespace orv {

struct TContexteCommandesFiche;

// AListe: the number of the clicked list of the sheet (from 1, list k showing rubric genre
// k - 1); ALigne: its first selected row (from 1, the genre's title line first).
void EditerRubriqueFicheCours(TContexteCommandesFiche& AContexte, uint32_t AListe, uint32_t ALigne);
// The sheet's courses whose subject is the one replaced (MatiereARemplacer) take ANouvelleMatiere
// on the weeks of lessons; the number of courses changed.
uint32_t RemplacerMatiereDesCoursFiche(TContexteCommandesFiche& AContexte, uint32_t ANouvelleMatiere);

} // namespace orv
