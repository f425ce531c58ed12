/*
 * Converts colours between RGB bytes, HSL fractions and the dialog's HSV fields. TCouleurPalette
 * keeps the RGB and HSL forms together: SetRGB derives hue, saturation and lightness from the
 * bytes, while SetHSL clamps its input and then derives the bytes, and the byte-scaled accessors
 * only rescale. The HSV functions are free of that state but share the same hue formula and
 * rounding.
 */
#include "controls/composants/CouleurPalette.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

int OctetArrondi(double AValeur)
{
    return std::clamp(static_cast<int>(std::lround(AValeur)), 0, 255);
}

int32_t CouleurRGB(int ARouge, int AVert, int ABleu)
{
    return int32_t(ABleu) << 16 | int32_t(AVert) << 8 | ARouge;
}

// One channel of the HSL conversion: it climbs from AP to AQ, stays there, falls and rests at AP.
// A single wrap is enough for a hue of 0 to 1, which the third of a turn added or removed by
// DepuisHSL takes no further than 4/3 or -1/3.
double Canal(double AP, double AQ, double AT)
{
    if (AT < 0)
        AT += 1;
    if (AT > 1)
        AT -= 1;
    if (AT < 1.0 / 6)
        return AP + (AQ - AP) * 6 * AT;
    if (AT < 0.5)
        return AQ;
    if (AT < 2.0 / 3)
        return AP + (AQ - AP) * (2.0 / 3 - AT) * 6;
    return AP;
}

// The standard hue of a colour as a fraction of a turn (0 <= h < 1); 0 for a grey.
double TeinteStandard(double AR, double AG, double AB)
{
    const double max = std::max({AR, AG, AB});
    const double min = std::min({AR, AG, AB});
    const double d = max - min;
    if (d <= 0)
        return 0;
    double h = 0;
    // Between magenta and red the difference is negative, and the 6 brings it back into the turn:
    // (255, 0, 128) gives about -0.5 + 6 = 5.5, a hue near 0.916.
    if (max == AR)
        h = (AG - AB) / d + (AG < AB ? 6 : 0);
    else if (max == AG)
        h = (AB - AR) / d + 2;
    else
        h = (AR - AG) / d + 4;
    h /= 6;
    return h >= 1 ? h - 1 : h;
}

} // namespace

int32_t TCouleurPalette::DepuisHSL(double ATeinte, double ASaturation, double ALuminosite)
{
    if (ASaturation <= 0) {
        const int g = OctetArrondi(ALuminosite * 255);
        return CouleurRGB(g, g, g);
    }
    // Green, hue 1/3 at saturation 1 and lightness 0.5, gives q = 1 and p = 0, so only the middle
    // channel reaches 255.
    const double q = ALuminosite < 0.5 ? ALuminosite * (1 + ASaturation)
                                       : ALuminosite + ASaturation - ALuminosite * ASaturation;
    const double p = 2 * ALuminosite - q;
    return CouleurRGB(OctetArrondi(255 * Canal(p, q, ATeinte + 1.0 / 3)), OctetArrondi(255 * Canal(p, q, ATeinte)),
                   OctetArrondi(255 * Canal(p, q, ATeinte - 1.0 / 3)));
}

void TCouleurPalette::SetRGB(int32_t ACouleur)
{
    FRGB = ACouleur & 0xFFFFFF;
    const double r = (FRGB & 0xFF) / 255.0;
    const double g = ((FRGB >> 8) & 0xFF) / 255.0;
    const double b = ((FRGB >> 16) & 0xFF) / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    FLuminosite = (max + min) / 2;
    const double d = max - min;
    // d <= 0 is tested first because white and black would make the divisor 0.
    FSaturation = d <= 0 ? 0 : (FLuminosite > 0.5 ? d / (2 - max - min) : d / (max + min));
    FTeinte = TeinteStandard(r, g, b);
}

void TCouleurPalette::SetHSL(double ATeinte, double ASaturation, double ALuminosite)
{
    FTeinte = std::clamp(ATeinte, 0.0, 1.0);
    FSaturation = std::clamp(ASaturation, 0.0, 1.0);
    FLuminosite = std::clamp(ALuminosite, 0.0, 1.0);
    FRGB = DepuisHSL(FTeinte, FSaturation, FLuminosite);
}

int TCouleurPalette::TeintePSP() const
{
    return OctetArrondi(FTeinte * 255);
}

int TCouleurPalette::SaturationPSP() const
{
    return OctetArrondi(FSaturation * 255);
}

int TCouleurPalette::LuminositePSP() const
{
    return OctetArrondi(FLuminosite * 255);
}

void TCouleurPalette::SetHSLPSP(int ATeinte, int ASaturation, int ALuminosite)
{
    SetHSL(ATeinte / 255.0, ASaturation / 255.0, ALuminosite / 255.0);
}

TChampsHSV ChampsHSVDepuisRGB(int ARouge, int AVert, int ABleu)
{
    const int max = std::max({ARouge, AVert, ABleu});
    const int min = std::min({ARouge, AVert, ABleu});
    TChampsHSV champs;
    champs.L = static_cast<int>(std::lround(max / 255.0 * 100));
    champs.S = max == min || max == 0 ? 0 : static_cast<int>(std::lround(double(max - min) / max * 100));
    // S is tested after rounding: (255, 254, 254) has S = 0.4, rounded to 0, and counts as a grey.
    champs.AvecTeinte = champs.S != 0;
    if (champs.AvecTeinte)
        champs.H = static_cast<int>(std::lround(TeinteStandard(ARouge, AVert, ABleu) * 359));
    return champs;
}

int32_t RGBDepuisChampsHSV(int AH, int AS, int AL)
{
    const double v = AL * 255.0 / 100;
    if (AS == 0) {
        const int g = OctetArrondi(v);
        return CouleurRGB(g, g, g);
    }
    const double s = AS / 100.0;
    // For H 30, S 100, L 100, h6 is 0.5: sector 0, f = 0.5 and t = 127.5, giving (255, 128, 0).
    const double h6 = 6.0 * std::clamp(AH, 0, 359) / 360;
    const int secteur = std::clamp(static_cast<int>(std::floor(h6)), 0, 5);
    const double f = h6 - secteur;
    const double p = v * (1 - s);
    const double q = v * (1 - s * f);
    const double t = v * (1 - s * (1 - f));
    double r = v, g = t, b = p;
    switch (secteur) {
    case 0: r = v; g = t; b = p; break;
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    default: r = v; g = p; b = q; break;
    }
    return CouleurRGB(OctetArrondi(r), OctetArrondi(g), OctetArrondi(b));
}

} // namespace orv
