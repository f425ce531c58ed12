#pragma once
// The resolution of failed courses: the courses left in failure are searched again with the
// best-place search, in passes whose allowed depth grows by one each time (level 2 first). A
// course that the search proves impossible below its depth limit, or that the failure analysis
// finds impossible beforehand (from the second pass on), gets a reason of failure and is
// dropped; a course stopped by the depth limit goes to the next pass. Progress is told in
// failure loads (weeks × duration of the failed courses). Every function works on the courses of
// the base handed in (ABase).
//
//   std::set<uint32_t> modifies;
//   bool tout = ResoudreCoursEnEchec(base, fenetre, semaines, 0, 0, modifies);   // every failed course
//
// Each course's load is taken once, as it leaves the work list (it no longer reads as a failure
// once placed), and no total goes below 0, so a full success answers true.
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "solver/placement/InterfacesCalculateur.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <set>
#include <vector>

namespace orv {

class TBaseXiOV;

// The failed, extracted, visible, non-parent courses whose potential weeks meet ADomaine, in
// creation order.
std::vector<uint32_t> ListerCoursEnEchec(TBaseXiOV& ABase, const TypeDomaine& ADomaine);
// Weeks × duration of each failed non-parent course (its potential weeks, within ADomaine when
// it may be split or fixed courses may be).
uint32_t ChargeEchecs(TBaseXiOV& ABase, const std::vector<uint32_t>& ACours, const TypeDomaine& ADomaine,
                      bool AFractionnerCoursFixes);
// Clears the reason and the resource of failure of the failed non-parent courses.
void ReinitialiserRaisonsEchec(TBaseXiOV& ABase, const std::vector<uint32_t>& ACours, const TypeDomaine& ADomaine);
uint32_t ChargeEchecsDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine, bool AFractionnerCoursFixes);
void ReinitialiserRaisonsEchecDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine);

// ACours 0: every failed course of ADomaine; ANombreMaxPasses 0: no limit. True when nothing
// remains and nothing was found impossible.
[[nodiscard]] bool ResoudreCoursEnEchec(TBaseXiOV& ABase, const IPtr<IProgressionSolutionneur>& AInterface,
                                        const TypeDomaine& ADomaine, uint32_t ACours, uint32_t ANombreMaxPasses,
                                        std::set<uint32_t>& ACoursModifies);
// The solver window's entry: exclusive mode (false at once when refused), compacting held, the
// list of courses deselected, then the courses modified compacted.
[[nodiscard]] bool LancerResolutionEchecs(TBaseXiOV& ABase, const IPtr<IProgressionSolutionneur>& AInterface,
                                          const TypeDomaine& ADomaine, uint32_t ACours, uint32_t ANombreMaxPasses);
// The automatic placement's entry (one course, one or two passes): compacting held, then the
// courses modified compacted.
[[nodiscard]] bool ResoudreEchecsPlacementAuto(TBaseXiOV& ABase, const IPtr<IProgressionSolutionneur>& AProgression,
                                               const TypeDomaine& ADomaine, uint32_t ACours, uint32_t ANombreMaxPasses);

} // namespace orv
