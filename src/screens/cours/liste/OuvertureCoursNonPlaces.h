#pragma once
// The openers of the unplaced-courses window (TFicheCoursNonPlaces), called by the grid frames'
// commands through their world: a resource's unplaced courses, or those that could take the cell
// under the mouse. Light: the grid worlds of the program include it alone.
//
//   AfficherCoursNonPlacesDesRessources(monde, {professeur}, semainesAffichees);
//   AfficherCoursNonPlacesALaPlace(monde, {professeur}, place, semainesDeLaPosition);
//
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

struct IMondeCoursNonPlaces;

// The unplaced courses of those resources (the first one names the window) whose weeks meet
// ADomaine, after the base's courses were sorted again: stored in the base, existing, failed or
// to place; a parent only with one of its children among them. The window opens even when none
// is left.
void AfficherCoursNonPlacesDesRessources(IMondeCoursNonPlaces& AMonde, const std::vector<uint32_t>& ARessources,
                                         const TypeDomaine& ADomaine);
// The courses of those resources, failed, to place or not placeable, that could take APlace in
// ADomaine; a child comes with its parent, a parent alone is left out. None: the alert
// "EcrListeCoursAucunCoursPourCetteplace" and no window.
void AfficherCoursNonPlacesALaPlace(IMondeCoursNonPlaces& AMonde, const std::vector<uint32_t>& ARessources,
                                    uint32_t APlace, const TypeDomaine& ADomaine);
// The window over those courses, shown modally; on OK the shared course selection is emptied,
// the chosen course extracted with its family, the processing weeks emptied, the course loaded
// alone into the sheet, the primary list refreshed and the sheet shown. Cancel changes nothing.
void AfficherFicheCoursNonPlaces(IMondeCoursNonPlaces& AMonde, uint32_t ANumeroRessource,
                                 const std::vector<uint32_t>& ACours);

} // namespace orv
