#pragma once
// The widths the message frames beside a list (a letter template's letter, a sent letter, an SMS
// template's text) ask for, by width class of the display zone: the letter's page and the
// narrower SMS text.
//
//   TCadreLargeurParClasse(proprietaire, LargeursCadreLettre, false)

#include "screens/cadres/CadreLargeurParClasse.h"

namespace orv {

inline constexpr TLargeursParClasse LargeursCadreLettre{560, 640, 720, 800, 880, 960, 1040};
inline constexpr TLargeursParClasse LargeursCadreSMS{360, 400, 440, 480, 520, 560, 600};

} // namespace orv
