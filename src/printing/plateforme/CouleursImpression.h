#pragma once
// Colours of printed pages: the stored 0x00BBGGRR values (TColor) with the absence of a colour
// (clNone), turned into Qt colours through one function.

#include "data/sql/Couleur.h"

#include <QColor>

namespace orv {

// No colour: a clear brush, a transparent background.
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clBlue = 0x00FF0000;
inline constexpr TColor clGreen = 0x00008000;

// clNone gives a transparent colour, a system colour its value in the light desktop scheme,
// a plain colour its red, green and blue.
QColor QColorImp(TColor ACouleur);
// The plain colour of a system colour, the colour itself otherwise.
TColor CouleurRGBImp(TColor ACouleur);

} // namespace orv
