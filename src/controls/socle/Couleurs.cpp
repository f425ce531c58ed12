#include "controls/socle/Couleurs.h"

#include <algorithm>

namespace orv {

QColor QColorDeCouleur(int32_t ACouleur)
{
    const auto v = static_cast<uint32_t>(ACouleur);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

int32_t CouleurDeQColor(const QColor& ACouleur)
{
    return int32_t(uint32_t(ACouleur.red()) | (uint32_t(ACouleur.green()) << 8) | (uint32_t(ACouleur.blue()) << 16));
}

TypeTeinteLuminanceSaturation CouleurEnTLS(int32_t ACouleur)
{
    // Integer conversion on a 240 scale, rounded as the desktop's colour picker does.
    constexpr int32_t Max = 240;
    constexpr int32_t RgbMax = 255;
    constexpr int32_t Indefinie = Max * 2 / 3;
    const auto v = static_cast<uint32_t>(ACouleur);
    const int32_t r = int32_t(v & 0xFF), g = int32_t((v >> 8) & 0xFF), b = int32_t((v >> 16) & 0xFF);
    const int32_t cmax = std::max({r, g, b});
    const int32_t cmin = std::min({r, g, b});
    TypeTeinteLuminanceSaturation t;
    t.Luminance = ((cmax + cmin) * Max + RgbMax) / (2 * RgbMax);
    if (cmax == cmin) {
        t.Saturation = 0;
        t.Teinte = Indefinie;
        return t;
    }
    const int32_t somme = cmax + cmin;
    const int32_t ecart = cmax - cmin;
    if (t.Luminance <= Max / 2)
        t.Saturation = (ecart * Max + somme / 2) / somme;
    else
        t.Saturation = (ecart * Max + (2 * RgbMax - somme) / 2) / (2 * RgbMax - somme);
    const int32_t rd = ((cmax - r) * (Max / 6) + ecart / 2) / ecart;
    const int32_t gd = ((cmax - g) * (Max / 6) + ecart / 2) / ecart;
    const int32_t bd = ((cmax - b) * (Max / 6) + ecart / 2) / ecart;
    if (r == cmax)
        t.Teinte = bd - gd;
    else if (g == cmax)
        t.Teinte = Max / 3 + rd - bd;
    else
        t.Teinte = 2 * Max / 3 + gd - rd;
    if (t.Teinte < 0)
        t.Teinte += Max;
    if (t.Teinte > Max)
        t.Teinte -= Max;
    return t;
}

int32_t CouleurTexteSurFond(int32_t ACouleur)
{
    const TypeTeinteLuminanceSaturation t = CouleurEnTLS(ACouleur);
    if (t.Luminance <= 90 || (t.Luminance < 161 && t.Teinte > 120))
        return CouleurBlanche;
    return CouleurNoire;
}

} // namespace orv
