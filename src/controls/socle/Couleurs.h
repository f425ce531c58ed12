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

// The same colour as three values, named as the painting code names them.
using TCouleurHLS = TypeTeinteLuminanceSaturation;
inline TCouleurHLS CouleurRGBVersHLS(int32_t ACouleur) { return CouleurEnTLS(ACouleur); }
// One channel on the 240 scale from the two shade bounds and a hue (brought into 0..240).
int32_t TeinteVersRGB(int32_t AM1, int32_t AM2, int32_t ATeinte);
// Back to a 0x00BBGGRR colour.
int32_t CouleurHLSVersRGB(const TCouleurHLS& AHLS);

// System colours (0xFF000000 plus the index of a desktop colour) are resolved through the
// application's palette; a plain colour is kept.
inline constexpr int32_t CouleurSysteme = int32_t(0xFF000000u);
int32_t CouleurVersRGB(int32_t ACouleur);

// The colour halfway to white in luminance when AEclaircir, else the colour unchanged.
int32_t EclaircirCouleur(bool AEclaircir, int32_t ACouleur);
// The colour made legible on the background: luminance 210 on a dark background (at most 75),
// else 30 darker (not below 0).
int32_t CouleurContrastee(int32_t ACouleur, int32_t AFond);

// White when the luminance is at most 90, or under 161 with a hue above 120; black otherwise.
int32_t CouleurTexteSurFond(int32_t ACouleur);

} // namespace orv
