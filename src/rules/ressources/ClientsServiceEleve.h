#pragma once
// The client side of the student service's memberships, for the screens that put a student in a
// class, part or group, or take him out: each routine fetches the student service of the open
// base and never lets an exception through (false then).
//
//   if (!RetirerEleveDeRessource(eleve, td, false)) ...;
//
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"

#include <cstdint>
#include <vector>

namespace orv {

// The new membership becomes the current resource-student relation; true when it exists.
bool InsererEleveDansRessource(uint32_t AEleve, uint32_t ARessource, TDateTime ADateEntree);
// True when the service answered no result or a result that is not an error.
bool RetirerEleveDeRessource(uint32_t AEleve, uint32_t ARessource, bool ASupprimerLiensAuto);
// True at once for no student; otherwise as above.
bool RetirerElevesDesRessources(const std::vector<uint32_t>& AEleves, const std::vector<uint32_t>& ARessources);

} // namespace orv
