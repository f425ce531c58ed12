#pragma once
// The courses a data choice of the course list prints, before the print gathers them: the
// selection as the user made it, or the courses the list would show, extracted or all (read
// from a display table of their own, the user's one untouched); and the parent of a child
// course, the gathering bringing it in first.
//
//   const std::vector<uint32_t> cours = CoursDuChoixDonnees(monde, panneau.ChoixDonnees());
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <vector>

namespace orv {

class IMondeImpressionCours;
class TBaseXiOV;
enum class TypeChoixDonneesImp : uint8_t;

std::vector<uint32_t> CoursDuChoixDonnees(IMondeImpressionCours& AMonde, TypeChoixDonneesImp AChoix);
// 0 for a course that is no child (or unknown).
uint32_t PereDuCoursFils(TBaseXiOV& ABase, uint32_t ACours);

} // namespace orv
