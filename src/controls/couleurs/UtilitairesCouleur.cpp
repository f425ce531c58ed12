/*
 * Converts colour values to HSL and HSV and back, and finds the most frequent colour of a picture.
 * Both forward conversions start from one helper giving the hue and the extreme channels, then
 * derive their own saturation and lightness or value. The calculations run on floats from 0 to 1;
 * degrees, percentages and bytes appear only at the edges, where results are rounded. Because of
 * that rounding a colour does not necessarily survive a round trip exactly.
 */
#include "controls/couleurs/UtilitairesCouleur.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace orv {

namespace {

// Rounded to the nearest whole number, halves to the even neighbour.
float ArrondiPair(float AValeur)
{
    // Relies on the default floating-point rounding mode, where 126.5 gives 126 and 127.5 gives
    // 128.
    return std::nearbyint(AValeur);
}

uint8_t Octet(float AValeur)
{
    // The clamp comes before the cast because converting an out-of-range float to a byte is
    // undefined.
    return uint8_t(std::clamp(ArrondiPair(AValeur), 0.0f, 255.0f));
}

// What HSL and HSV have in common: the hue as a fraction of a turn, and the channel extremes from
// which each derives its other two components.
struct TTeinteBornes
{
    float Teinte = 0;
    float Max = 0;
    float Min = 0;
};

// The hue (0..1) with the largest and smallest channel.
TTeinteBornes TeinteDe(int32_t AColor)
{
    const TypeCouleurRGB c = TUtilitairesCouleur::GetRGB(AColor);
    const float r = float(c.Rouge) / 255.0f;
    const float g = float(c.Vert) / 255.0f;
    const float b = float(c.Bleu) / 255.0f;
    TTeinteBornes t;
    t.Max = std::max({r, g, b});
    t.Min = std::min({r, g, b});
    const float delta = t.Max - t.Min;
    // A grey has no hue; it keeps 0, and the divisions by delta below are avoided.
    if (delta == 0)
        return t;
    // Each term measures how far a channel lies below the largest one. The added halves cancel in
    // the differences below, which leaves an offset of at most a sixth of a turn.
    const float dr = ((t.Max - r) / 6.0f + delta / 2.0f) / delta;
    const float dg = ((t.Max - g) / 6.0f + delta / 2.0f) / delta;
    const float db = ((t.Max - b) / 6.0f + delta / 2.0f) / delta;
    // The largest channel fixes the base: 0 for red, a third for green, two thirds for blue.
    // Yellow ties red and green and takes the red branch: 4/6 - 1/2 = 1/6, or 60 degrees.
    if (r == t.Max)
        t.Teinte = db - dg;
    else if (g == t.Max)
        t.Teinte = 1.0f / 3.0f + dr - db;
    else
        t.Teinte = 2.0f / 3.0f + dg - dr;
    // Reds leaning towards blue come out negative. For 0x0100FF the difference is about -0.00065,
    // wrapped to 0.99935, or 359.76 degrees before rounding.
    if (t.Teinte < 0)
        t.Teinte += 1;
    if (t.Teinte > 1)
        t.Teinte -= 1;
    return t;
}

// Gives one channel for a hue already shifted for that channel. Over a turn it climbs from AQ1 to
// AQ2 in the first sixth, stays there until one half, falls back by two thirds and remains at AQ1.
float CanalHSL(float AQ1, float AQ2, float AT)
{
    // The shifts by a third can leave 0..1 by less than one turn, so one correction is enough.
    if (AT < 0)
        AT += 1;
    if (AT > 1)
        AT -= 1;
    if (6 * AT < 1)
        return AQ1 + (AQ2 - AQ1) * 6 * AT;
    if (2 * AT < 1)
        return AQ2;
    if (3 * AT < 2)
        return AQ1 + (AQ2 - AQ1) * (2.0f / 3.0f - AT) * 6;
    return AQ1;
}

} // namespace

TypeCouleurRGB TUtilitairesCouleur::GetRGB(int32_t ACol)
{
    // The shifts are done unsigned; the top byte is ignored.
    const auto v = uint32_t(ACol);
    TypeCouleurRGB c;
    c.Rouge = uint8_t(v & 0xFF);
    c.Vert = uint8_t((v >> 8) & 0xFF);
    c.Bleu = uint8_t((v >> 16) & 0xFF);
    return c;
}

void TUtilitairesCouleur::RGBtoHSL(int32_t AColor, double& ATeinte, double& ASaturation, double& ALuminance)
{
    const TTeinteBornes t = TeinteDe(AColor);
    const float delta = t.Max - t.Min;
    const float l = (t.Max + t.Min) / 2.0f;
    float s = 0;
    // The divisor is the widest spread possible at that lightness. It would be 0 only for black or
    // white, which the delta test has already set aside.
    if (delta != 0)
        s = l < 0.5f ? delta / (t.Max + t.Min) : delta / (2.0f - t.Max - t.Min);
    ATeinte = ArrondiPair(t.Teinte * 360.0f);
    ASaturation = ArrondiPair(s * 100.0f);
    ALuminance = ArrondiPair(l * 100.0f);
}

int32_t TUtilitairesCouleur::HSLtoRGB(double ATeinte, double ASaturation, double ALuminance)
{
    const float h = float(ATeinte) / 360.0f;
    const float s = float(ASaturation) / 100.0f;
    const float l = float(ALuminance) / 100.0f;
    // Without saturation the hue has no effect, and the three channels are equal.
    if (s == 0) {
        const uint8_t g = Octet(l * 255.0f);
        return SetRGB(g, g, g);
    }
    // q2 and q1 are the largest and smallest channels, with l as their mean. For pure red (0, 100,
    // 50) they are 1 and 0; red reads the plateau at 1/3, green and blue fall on 0.
    const float q2 = l < 0.5f ? l * (1 + s) : l + s - s * l;
    const float q1 = 2 * l - q2;
    return SetRGB(Octet(255.0f * CanalHSL(q1, q2, h + 1.0f / 3.0f)), Octet(255.0f * CanalHSL(q1, q2, h)),
                  Octet(255.0f * CanalHSL(q1, q2, h - 1.0f / 3.0f)));
}

void TUtilitairesCouleur::RGBtoHSV(int32_t AColor, double& ATeinte, double& ASaturation, double& AValue)
{
    const TTeinteBornes t = TeinteDe(AColor);
    const float delta = t.Max - t.Min;
    // Black would otherwise divide 0 by 0.
    const float s = delta == 0 ? 0.0f : delta / t.Max;
    ATeinte = ArrondiPair(t.Teinte * 360.0f);
    ASaturation = ArrondiPair(s * 100.0f);
    AValue = ArrondiPair(t.Max * 100.0f);
}

int32_t TUtilitairesCouleur::HSVtoRGB(double ATeinte, double ASaturation, double AValue)
{
    const float s = float(ASaturation) / 100.0f;
    const float v = float(AValue) / 100.0f;
    if (s == 0) {
        const uint8_t g = Octet(v * 255.0f);
        return SetRGB(g, g, g);
    }
    // The hue counted in sixths of a turn. Only exactly 6 is brought back to 0, so callers keep
    // the hue within 0..360.
    float h6 = float(ATeinte) / 360.0f * 6.0f;
    if (h6 == 6.0f)
        h6 = 0;
    const float i = std::floor(h6);
    const float f = h6 - i;
    // p is the smallest channel, q the falling one and t the rising one as f goes from 0 to 1
    // inside the sector.
    const float p = v * (1 - s);
    const float q = v * (1 - s * f);
    const float t = v * (1 - s * (1 - f));
    float r, g, b;
    // Hue 120 at full saturation and value gives i = 2 and f = 0, so p and t are 0, g is 1 and the
    // result is 0x00FF00.
    switch (int(i)) {
    case 0: r = v, g = t, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
    }
    return SetRGB(Octet(r * 255.0f), Octet(g * 255.0f), Octet(b * 255.0f));
}

int32_t TUtilitairesCouleur::CouleurDominante(QImage& ABitmap)
{
    if (ABitmap.isNull())
        return 0;
    // The caller's picture itself is converted, so that each row can be read below as 32-bit
    // words.
    if (ABitmap.format() != QImage::Format_ARGB32 && ABitmap.format() != QImage::Format_RGB32)
        ABitmap = ABitmap.convertToFormat(QImage::Format_ARGB32);
    std::unordered_map<uint32_t, uint32_t> comptes;
    uint32_t meilleurCompte = 0;
    uint32_t resultat = 0;
    for (int y = 0; y < ABitmap.height(); ++y) {
        const auto* ligne = reinterpret_cast<const uint32_t*>(ABitmap.constScanLine(y));
        for (int x = 0; x < ABitmap.width(); ++x) {
            // Without the alpha, pixels that differ only in transparency are counted as one
            // colour.
            const uint32_t couleur = ligne[x] & 0x00FFFFFFu;
            const uint32_t compte = ++comptes[couleur];
            // The leader is tracked during the scan: the strict comparison settles ties by pixel
            // order, which a later walk through the unordered map could not do.
            if (compte > meilleurCompte) {
                meilleurCompte = compte;
                resultat = couleur;
            }
        }
    }
    // The pixel holds blue lowest; the colour value holds red lowest.
    return SetRGB(uint8_t(resultat >> 16), uint8_t(resultat >> 8), uint8_t(resultat));
}

} // namespace orv
