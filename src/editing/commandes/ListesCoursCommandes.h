#pragma once
// The course lists the sheet's edit commands keep around a service call: each course's parent in
// its place (a child the service merged back into its parent is then found again through it),
// and the list mended afterwards.
//
//   const std::vector<uint32_t> peres = ParentsALaPlaceDesFils(base, l);
//   … the service call …
//   CombinerCoursEtParents(base, l, peres);
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

// At each position the course's parent when it is a child, else the course itself.
std::vector<uint32_t> ParentsALaPlaceDesFils(TBaseXiOV& ABase, const std::vector<uint32_t>& ACours);
// Each course that no longer exists is taken out, and the one at its position in AParents put
// in when that one exists; each course once, ascending.
void CombinerCoursEtParents(TBaseXiOV& ABase, std::vector<uint32_t>& ACours, const std::vector<uint32_t>& AParents);

} // namespace orv
