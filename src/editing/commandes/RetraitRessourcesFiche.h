#pragma once
// Removing resources from the courses of the course sheet (the sheet's removal command): the
// courses the user may not change and those that would lose their last resource are counted,
// the question is always asked (removals are never silent), then each resource is taken out of
// every course in one array call of the course service.
//
//   RetirerRessourcesDesCoursFiche(ctx, {salle});
//
// Threads: the user-interface thread only.

#include "editing/commandes/ContexteCommandesFiche.h"

#include <cstdint>
#include <vector>

namespace orv {

void RetirerRessourcesDesCoursFiche(TContexteCommandesFiche& AContexte, const std::vector<uint32_t>& ARessources);

} // namespace orv
