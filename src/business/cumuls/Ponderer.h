#pragma once
// Weighting of durations by the weightings of the base handed in: a duration D weighted by a
// weighting of value V (36000 for a coefficient of 1) is mulDiv(D, V, 36000).

#include <cstdint>

namespace orv {

class TBaseXiOV;

// The value of the weighting; a coefficient of 1 for 0 or a missing weighting.
uint32_t ValeurDePonderation(TBaseXiOV& ABase, uint32_t ANumeroPonderation);
// ADuree weighted by the weighting.
int32_t DureePonderee(TBaseXiOV& ABase, int32_t ADuree, uint32_t ANumeroPonderation);

} // namespace orv
