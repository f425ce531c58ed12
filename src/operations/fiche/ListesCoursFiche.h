#pragma once
// The course lists of a course sheet that the course operations send to the services: the
// sheet's courses without the children of parents also on it, and parents replaced by their
// children. The course operations behind the menus will keep them; the sheet's own queries
// use them already.
//
//   std::vector<uint32_t> l = RemplacerCoursPeresParLeursFils(base, ListerCoursFicheSansFilsRedondants(fiche));
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
class TypeFicheCours;

// The sheet's existing courses, sorted, leaving out a child whose parent is on the sheet.
std::vector<uint32_t> ListerCoursFicheSansFilsRedondants(const TypeFicheCours& AFiche);
// Each parent replaced by its children, sorted, each course once.
std::vector<uint32_t> RemplacerCoursPeresParLeursFils(TBaseXiOV& ABase, const std::vector<uint32_t>& ACours);
// Whether one existing course of those lists has the mandatory call set (respectively not set).
bool AuMoinsUnCoursObligSelectionnee(const TypeFicheCours& AFiche);
bool AuMoinsUnCoursNonObligSelectionnee(const TypeFicheCours& AFiche);

} // namespace orv
