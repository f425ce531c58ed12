#pragma once
// The client side of the student service's memberships, for the screens that put a student in a
// class, part or group, or take him out: each routine fetches the student service of the open
// base, lets no exception through and answers the failure with its reason (the service's
// refusal), which the screen that asked shows; putting a student in answers the new membership.
//
//   if (TStatut s = RetirerEleveDeRessource(eleve, td, false); !s) ... s.Message() ...;
//
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

// The new resource-student relation's number, when it exists, or the service's reason; the
// relation table's cursor stays where it was.
TStatutOu<uint32_t> InsererEleveDansRessource(TBaseXiOV& ABase, uint32_t AEleve, uint32_t ARessource, TDateTime ADateEntree);
// A success when the service answered no result or a result that is not an error.
TStatut RetirerEleveDeRessource(TBaseXiOV& ABase, uint32_t AEleve, uint32_t ARessource, bool ASupprimerLiensAuto);
// A success at once for no student; otherwise as above.
TStatut RetirerElevesDesRessources(TBaseXiOV& ABase, const std::vector<uint32_t>& AEleves, const std::vector<uint32_t>& ARessources);
// The students' exit from those resources set at ADate: a success at once for no student; a
// failure when a student or a resource failed, even when the service answered the whole as done.
TStatut SortirElevesDesRessourcesALaDate(TBaseXiOV& ABase, const std::vector<uint32_t>& AEleves, TDateTime ADate,
                                         const std::vector<uint32_t>& ARessources);

} // namespace orv
