/*
 * Converts between TColor, whose low byte is red, and QColor, and chooses a text colour from the
 * background's hue and luminance. The 240-scale conversion uses integers only, adding half the
 * divisor before each division to round to the nearest.
 */
#include "business/affichage/Couleurs.h"

#include <algorithm>

namespace orv {

QColor EnQColor(TColor ACouleur)
{
    const uint32_t rgb = uint32_t(ColorToRGB(ACouleur));
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

TColor DepuisQColor(const QColor& ACouleur)
{
    return TColor(uint32_t(ACouleur.red()) | (uint32_t(ACouleur.green()) << 8) | (uint32_t(ACouleur.blue()) << 16));
}

TypeTSL240 CouleurEnTSL240(TColor ACouleur)
{
    constexpr int HLSMAX = 240, RGBMAX = 255;
    const uint32_t rgb = uint32_t(ColorToRGB(ACouleur));
    const int r = int(rgb & 0xFF), g = int((rgb >> 8) & 0xFF), b = int((rgb >> 16) & 0xFF);
    const int cMax = std::max({r, g, b}), cMin = std::min({r, g, b});
    TypeTSL240 t;
    t.Luminance = ((cMax + cMin) * HLSMAX + RGBMAX) / (2 * RGBMAX);
    if (cMax == cMin) {
        t.Saturation = 0;
        // A grey has no hue, and its zero ecart would be a divisor below, so it leaves here with
        // 160.
        t.Teinte = HLSMAX * 2 / 3;
        return t;
    }
    const int somme = cMax + cMin, ecart = cMax - cMin;
    if (t.Luminance <= HLSMAX / 2)
        t.Saturation = (ecart * HLSMAX + somme / 2) / somme;
    else
        t.Saturation = (ecart * HLSMAX + (2 * RGBMAX - somme) / 2) / (2 * RGBMAX - somme);
    const int dr = ((cMax - r) * (HLSMAX / 6) + ecart / 2) / ecart;
    const int dg = ((cMax - g) * (HLSMAX / 6) + ecart / 2) / ecart;
    const int db = ((cMax - b) * (HLSMAX / 6) + ecart / 2) / ecart;
    int h;
    if (r == cMax)
        h = db - dg;
    else if (g == cMax)
        h = HLSMAX / 3 + dr - db;
    else
        h = 2 * HLSMAX / 3 + dg - dr;
    // Magenta (255, 0, 255) has db 0 and dg 40: h is -40 and wraps to 200.
    if (h < 0)
        h += HLSMAX;
    if (h > HLSMAX)
        h -= HLSMAX;
    t.Teinte = h;
    return t;
}

TColor CouleurTexteSurFond(TColor ACouleur)
{
    // Pure red and pure blue both have luminance 120: hue 0 gives red a black text, hue 160 gives
    // blue a white one.
    const TypeTSL240 t = CouleurEnTSL240(ACouleur);
    return (t.Luminance <= 90 || (t.Luminance < 161 && t.Teinte > 120)) ? clBlanc : clNoir;
}

} // namespace orv
