/*
 * Recolours pictures from pairs of source and destination colours. The pairs are given first,
 * because the first picture builds the brightness and saturation curves from them. ChangeImage
 * then walks the pixels and asks ConvertirCouleur about each new colour. Outcomes are shared
 * between pictures through two tables: FAssociationCouleurs for replaced colours and
 * FCouleursGardees for those that stay.
 */
#include "controls/couleurs/BitmapChangeColor.h"

#include "controls/couleurs/UtilitairesCouleur.h"

#include <QImage>

#include <algorithm>
#include <vector>

namespace orv {

void TBitmapChangeColor::AjouterCouleursEnCorrespondance(int32_t AColorSrc, int32_t AColorDest)
{
    const auto src = uint32_t(AColorSrc) & 0x00FFFFFFu;
    const auto dst = uint32_t(AColorDest) & 0x00FFFFFFu;
    if (dst == 0)
        FAssociationCouleurs.erase(src);
    else
        FAssociationCouleurs[src] = dst;
    // A colour noted as staying may now have a pair, so that table is emptied.
    FCouleursGardees.clear();
}

void TBitmapChangeColor::Clear()
{
    FAssociationCouleurs.clear();
    FCouleursGardees.clear();
    FCourbeValeur.Clear();
    FCourbeSaturation.Clear();
    FTeinte = 0;
}

void TBitmapChangeColor::ConstruireCourbes()
{
    std::vector<uint32_t> sources;
    sources.reserve(FAssociationCouleurs.size());
    for (const auto& [src, dst] : FAssociationCouleurs)
        sources.push_back(src);
    // An unordered map has no defined sequence. Sorting makes the hue chosen below the same on
    // each run.
    std::sort(sources.begin(), sources.end());
    for (uint32_t src : sources) {
        double hs, ss, vs, hd, sd, vd;
        TUtilitairesCouleur::RGBtoHSV(int32_t(src), hs, ss, vs);
        TUtilitairesCouleur::RGBtoHSV(int32_t(FAssociationCouleurs[src]), hd, sd, vd);
        FCourbeValeur.AjoutePoint(vs, vd);
        FCourbeSaturation.AjoutePoint(ss, sd);
        // The hue comes from the first pair, in sorted order, whose destination hue is not 0;
        // later pairs only shape the curves.
        if (FTeinte == 0)
            FTeinte = hd;
    }
    FCourbeValeur.AjoutePoint(0, 0);
    FCourbeValeur.AjoutePoint(100, 100);
    FCourbeSaturation.AjoutePoint(0, 0);
    FCourbeSaturation.AjoutePoint(100, 100);
}

bool TBitmapChangeColor::ConvertirCouleur(int32_t ACouleur, int32_t& ANouvelle)
{
    const TypeCouleurRGB rgb = TUtilitairesCouleur::GetRGB(ACouleur);
    if (FTransparent && TUtilitairesCouleur::CouleursIdentique(rgb, TUtilitairesCouleur::GetRGB(FColorTransparent)))
        return false;
    if (FIgnoreGris && TUtilitairesCouleur::EstUnNiveauDeGris(rgb))
        return false;
    const auto c = uint32_t(ACouleur);
    const auto connue = FAssociationCouleurs.find(c);
    if (FChangeSeulementCouleursDuJeuDeCouleur && connue == FAssociationCouleurs.end())
        return false;
    // Placed before the look-up, so white and black stay even when a pair names them.
    if (c == 0x00FFFFFFu || c == 0)
        return false;
    if (connue != FAssociationCouleurs.end()) {
        ANouvelle = int32_t(connue->second);
        return true;
    }
    double h, s, v, vNouvelle, sNouvelle;
    TUtilitairesCouleur::RGBtoHSV(ACouleur, h, s, v);
    if (!FCourbeValeur.CalculeYFromX(v, vNouvelle) || !FCourbeSaturation.CalculeYFromX(s, sNouvelle))
        return false;
    ANouvelle = TUtilitairesCouleur::HSVtoRGB(FTeinte, sNouvelle, vNouvelle);
    // Storing the result turns the next meeting with this colour into a look-up. Black is not
    // stored, as with the caller's pairs, but is still returned.
    if (ANouvelle != 0)
        FAssociationCouleurs[c] = uint32_t(ANouvelle);
    return true;
}

bool TBitmapChangeColor::ChangeImage(QImage& ABitmap)
{
    if (ABitmap.width() <= 0 || ABitmap.height() <= 0)
        return false;
    // The rows are read below as one 32-bit integer per pixel, which requires such a format.
    if (ABitmap.format() != QImage::Format_ARGB32 && ABitmap.format() != QImage::Format_RGB32)
        ABitmap = ABitmap.convertToFormat(QImage::Format_ARGB32);
    if (FCourbeValeur.NombrePoints() == 0)
        ConstruireCourbes();
    // The last colour met and its outcome: pictures are made of runs of one colour.
    uint32_t precedent = 0;
    uint32_t remplacement = 0;
    bool change = false;
    bool premier = true;
    for (int y = 0; y < ABitmap.height(); ++y) {
        auto* ligne = reinterpret_cast<uint32_t*>(ABitmap.scanLine(y));
        for (int x = 0; x < ABitmap.width(); ++x) {
            const uint32_t pixel = ligne[x];
            const uint32_t rgb = pixel & 0x00FFFFFFu;
            if (premier || rgb != precedent) {
                premier = false;
                precedent = rgb;
                // The pixel holds blue lowest; the colour value holds red lowest.
                const int32_t couleur = TUtilitairesCouleur::SetRGB(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb));
                int32_t nouvelle = 0;
                const auto gardee = FCouleursGardees.find(rgb);
                if (gardee != FCouleursGardees.end())
                    change = false;
                else
                    change = ConvertirCouleur(couleur, nouvelle);
                if (change) {
                    const TypeCouleurRGB n = TUtilitairesCouleur::GetRGB(nouvelle);
                    // Puts red back in the high position: a colour value of 0x0000FF, pure red,
                    // becomes 0xFF0000 in the pixel.
                    remplacement = uint32_t(n.Rouge) << 16 | uint32_t(n.Vert) << 8 | n.Bleu;
                } else if (gardee == FCouleursGardees.end()) {
                    // Remembers a refusal, so later runs of this colour skip the conversion tests.
                    FCouleursGardees.emplace(rgb, true);
                }
            }
            if (change)
                ligne[x] = (pixel & 0xFF000000u) | remplacement;
        }
    }
    return true;
}

} // namespace orv
