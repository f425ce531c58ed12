#pragma once
// The failure analysis of a course: before the resolution of failures searches a failed course
// again, it asks whether the course can be placed at all, on counts alone: the places that the
// unavailabilities and public holidays leave open to the course, then, resource by resource,
// the load of the resource's other courses (and of the resources that share its public) against
// the places of the week and the hour limits of the resource and of the course's subject. When
// the course cannot fit, the reason of failure and the resource responsible are written into
// the course of the base handed in and the answer is true (irremediable).
//
//   if (AnalyserEchecCours(base, cours)) ... // RaisonEchec and NumeroRessourceEchec are set
//
// A course with no potential week among the processing weeks is not analysable: the answer is
// false and the search decides.
// Threads: the user-interface thread only.

#include <cstdint>

namespace orv {

class TBaseXiOV;

[[nodiscard]] bool AnalyserEchecCours(TBaseXiOV& ABase, uint32_t ACours);

// Whether the subject-relation table holds the ordered pair (a subject with itself: only when
// its daily hour limit is 0).
bool MatieresLiees(TBaseXiOV& ABase, uint32_t AMatiere1, uint32_t AMatiere2);

} // namespace orv
