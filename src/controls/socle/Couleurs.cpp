/*
 * Converts packed 0x00BBGGRR integers to and from Qt colours and a 240-step hue, luminance and
 * saturation scale, and derives lighter, contrasting and text colours. The derivations first pass
 * their input through CouleurVersRGB, because the channel arithmetic would otherwise read a system
 * index as a red value; they then decide or adjust by luminance. An adjusted colour returns
 * through CouleurHLSVersRGB. No state is kept, and the application palette is read again at each
 * resolution of a system colour.
 */
#include "controls/socle/Couleurs.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <array>

namespace orv {

QColor QColorDeCouleur(int32_t ACouleur)
{
    const auto v = static_cast<uint32_t>(ACouleur);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

int32_t CouleurDeQColor(const QColor& ACouleur)
{
    // The alpha is dropped and the high byte stays 0, so the result is never negative and
    // CouleurVersRGB takes it for a plain colour.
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
    // Adding RgbMax, half the divisor, rounds to nearest. Pure red has cmax 255 and cmin 0, so
    // (255 * 240 + 255) / 510 gives 120.
    t.Luminance = ((cmax + cmin) * Max + RgbMax) / (2 * RgbMax);
    if (cmax == cmin) {
        t.Saturation = 0;
        t.Teinte = Indefinie;
        return t;
    }
    const int32_t somme = cmax + cmin;
    const int32_t ecart = cmax - cmin;
    // Neither divisor can be 0 here: a sum of 0 or of 510 needs equal channels, and those have
    // already returned.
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
    // Red with more blue than green falls below 0: magenta gives 0 - 40, brought round to 200.
    if (t.Teinte < 0)
        t.Teinte += Max;
    if (t.Teinte > Max)
        t.Teinte -= Max;
    return t;
}

int32_t TeinteVersRGB(int32_t AM1, int32_t AM2, int32_t ATeinte)
{
    // One turn is enough for the callers' hues, which are shifted by at most 80. The channel then
    // climbs from AM1 to AM2 below 40, holds to 120, falls back by 160 and stays at AM1.
    if (ATeinte < 0)
        ATeinte += 240;
    if (ATeinte > 240)
        ATeinte -= 240;
    if (ATeinte < 40)
        return AM1 + ((AM2 - AM1) * ATeinte + 20) / 40;
    if (ATeinte < 120)
        return AM2;
    if (ATeinte < 160)
        return AM1 + ((AM2 - AM1) * (160 - ATeinte) + 20) / 40;
    return AM1;
}

int32_t CouleurHLSVersRGB(const TCouleurHLS& AHLS)
{
    const int32_t l = AHLS.Luminance;
    const int32_t s = AHLS.Saturation;
    // A channel above 255 would spill into its neighbour when the three are packed.
    const auto canal = [](int32_t v) { return std::clamp(v, 0, 255); };
    if (s == 0) {
        const int32_t g = canal(l * 255 / 240);
        return g | (g << 8) | (g << 16);
    }
    // Pure red (luminance 120, saturation 240) gives m2 = 240 and m1 = 0. Hue 80 then yields 255
    // for red, while hues 0 and 160 yield 0 for green and blue.
    const int32_t m2 = l <= 120 ? (l * (240 + s) + 120) / 240 : l + s - (l * s + 120) / 240;
    const int32_t m1 = 2 * l - m2;
    const int32_t r = canal((TeinteVersRGB(m1, m2, AHLS.Teinte + 80) * 255 + 120) / 240);
    const int32_t g = canal((TeinteVersRGB(m1, m2, AHLS.Teinte) * 255 + 120) / 240);
    const int32_t b = canal((TeinteVersRGB(m1, m2, AHLS.Teinte - 80) * 255 + 120) / 240);
    return r | (g << 8) | (b << 16);
}

int32_t CouleurVersRGB(int32_t ACouleur)
{
    if (ACouleur >= 0)
        return ACouleur;
    // The desktop colour indexes the painting code uses, by the palette role that plays them.
    static constexpr std::array<QPalette::ColorRole, 31> roles = {
        QPalette::Mid,    QPalette::Shadow,     QPalette::Highlight,     QPalette::Mid,
        QPalette::Button, QPalette::Base,       QPalette::Shadow,        QPalette::ButtonText,
        QPalette::Text,   QPalette::HighlightedText, QPalette::Mid,      QPalette::Light,
        QPalette::Mid,    QPalette::Highlight,  QPalette::HighlightedText, QPalette::Button,
        QPalette::Mid,    QPalette::PlaceholderText, QPalette::ButtonText, QPalette::Text,
        QPalette::Light,  QPalette::Shadow,     QPalette::Midlight,      QPalette::ToolTipText,
        QPalette::ToolTipBase, QPalette::Text,  QPalette::Link,          QPalette::Highlight,
        QPalette::Midlight, QPalette::Highlight, QPalette::Button,
    };
    // The low byte alone selects the role, so index 20 reads Light and 16 reads Mid; an index past
    // the table gives black.
    const uint32_t indice = uint32_t(ACouleur) & 0xFFu;
    if (indice >= roles.size())
        return CouleurNoire;
    return CouleurDeQColor(QGuiApplication::palette().color(QPalette::Active, roles[indice]));
}

int32_t EclaircirCouleur(bool AEclaircir, int32_t ACouleur)
{
    ACouleur = CouleurVersRGB(ACouleur);
    if (!AEclaircir)
        return ACouleur;
    TCouleurHLS hls = CouleurEnTLS(ACouleur);
    // Black goes from 0 to 120, while white at 240 does not move.
    hls.Luminance += (240 - hls.Luminance) / 2;
    return CouleurHLSVersRGB(hls);
}

int32_t CouleurContrastee(int32_t ACouleur, int32_t AFond)
{
    TCouleurHLS hls = CouleurEnTLS(CouleurVersRGB(ACouleur));
    const TCouleurHLS fond = CouleurEnTLS(CouleurVersRGB(AFond));
    if (fond.Luminance <= 75)
        hls.Luminance = 210;
    else
        hls.Luminance = std::max(0, hls.Luminance - 30);
    return CouleurHLSVersRGB(hls);
}

int32_t CouleurTexteSurFond(int32_t ACouleur)
{
    const TypeTeinteLuminanceSaturation t = CouleurEnTLS(CouleurVersRGB(ACouleur));
    // A grey has hue 160, so mid-grey 0x808080 (luminance 120) takes white text, whereas pure red,
    // also 120 but with hue 0, takes black.
    if (t.Luminance <= 90 || (t.Luminance < 161 && t.Teinte > 120))
        return CouleurBlanche;
    return CouleurNoire;
}

} // namespace orv
