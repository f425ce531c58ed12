#pragma once
// Colours of the controls: the stored 0x00BBGGRR values turned into Qt colours and back, and
// the text colour that reads best on a background.

#include <QColor>

#include <cstdint>

namespace orv {

// A plain 0x00BBGGRR colour as a Qt colour (the high byte is ignored).
QColor QColorDeCouleur(int32_t ACouleur);
int32_t CouleurDeQColor(const QColor& ACouleur);

// Hue, luminance and saturation on a 240 scale; a grey has the hue 160.
struct TypeTeinteLuminanceSaturation
{
    int32_t Teinte = 0;
    int32_t Luminance = 0;
    int32_t Saturation = 0;
};
TypeTeinteLuminanceSaturation CouleurEnTLS(int32_t ACouleur);

inline constexpr int32_t CouleurBlanche = 0x00FFFFFF;
inline constexpr int32_t CouleurNoire = 0x00000000;

// White when the luminance is at most 90, or under 161 with a hue above 120; black otherwise.
int32_t CouleurTexteSurFond(int32_t ACouleur);

} // namespace orv
