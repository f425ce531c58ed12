#pragma once
// Colours of the cells: TColor (0x00BBGGRR, or a system colour) as Qt paints it, and the text
// colour that reads best on a background.

#include "data/sql/Couleur.h"

#include <QColor>

namespace orv {

QColor EnQColor(TColor ACouleur);
TColor DepuisQColor(const QColor& ACouleur);

// Hue, luminance and saturation on a 240 scale, as the desktop's colour dialog gives them (the
// hue of a grey is 160).
struct TypeTSL240
{
    int Teinte = 0;
    int Luminance = 0;
    int Saturation = 0;
};
TypeTSL240 CouleurEnTSL240(TColor ACouleur);

// White or black, whichever reads best on that background: white when the luminance is at most
// 90, or below 161 with a hue above 120; black otherwise.
TColor CouleurTexteSurFond(TColor ACouleur);

inline constexpr TColor clBlanc = 0xFFFFFF;
inline constexpr TColor clNoir = 0;

} // namespace orv
