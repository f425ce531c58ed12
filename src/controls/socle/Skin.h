#pragma once
// The current skin as the controls read it: the light colour of its colour set. The skin layer
// sets it; until then a pale blue.

#include <cstdint>

namespace orv {

int32_t CouleurClaireSkinCourant();
void DefinirCouleurClaireSkinCourant(int32_t ACouleur);
inline constexpr int32_t CouleurClaireSkinParDefaut = 0x00FFF0E0;

} // namespace orv
