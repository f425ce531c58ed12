#pragma once
// Weighting of durations by the weightings of the open base: a duration D weighted by a
// weighting of value V (36000 for a coefficient of 1) is mulDiv(D, V, 36000).

#include <cstdint>

namespace orv {

// The value of the weighting; a coefficient of 1 for 0 or a missing weighting.
uint32_t ValeurDePonderation(uint32_t ANumeroPonderation);
// ADuree weighted by the weighting.
int32_t DureePonderee(int32_t ADuree, uint32_t ANumeroPonderation);

} // namespace orv
