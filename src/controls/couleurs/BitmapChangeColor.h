#pragma once
// Recolours a picture drawn in the colours of one colour set into another. The exact colours given
// as pairs go to their destinations; every other coloured pixel keeps its rank of brightness and
// saturation, mapped through the curves the pairs define, and takes the destination's hue. Greys
// (unless told otherwise), white, black and the transparent colour stay as they are.
//
// One recolourer converts each distinct colour once (later pixels of that colour are a look-up)
// and builds its curves once, at its first picture; the pixel buffer is walked once.

#include "controls/couleurs/DroitesParMorceaux.h"

#include <cstdint>
#include <unordered_map>

class QImage;

namespace orv {

struct TypeCouleurRGB;

class TBitmapChangeColor
{
public:
    // A pair whose destination is black is not registered (it removes the source instead); a
    // later pair of the same source replaces the earlier one.
    void AjouterCouleursEnCorrespondance(int32_t AColorSrc, int32_t AColorDest);
    // False for an empty picture. The picture is switched to 32 bits a pixel when it is not;
    // the alpha of each pixel is kept.
    bool ChangeImage(QImage& ABitmap);
    // Forgets every pair, every converted colour and the curves.
    void Clear();

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool AValeur) { FTransparent = AValeur, FCouleursGardees.clear(); }
    int32_t TransparentColor() const { return FColorTransparent; }
    void SetTransparentColor(int32_t ACouleur) { FColorTransparent = ACouleur & 0x00FFFFFF, FCouleursGardees.clear(); }
    bool IgnoreNiveauxGris() const { return FIgnoreGris; }
    void SetIgnoreNiveauxGris(bool AValeur) { FIgnoreGris = AValeur, FCouleursGardees.clear(); }
    bool ChangeSeulementCouleursDuJeuDeCouleur() const { return FChangeSeulementCouleursDuJeuDeCouleur; }
    void SetChangeSeulementCouleursDuJeuDeCouleur(bool AValeur)
    {
        FChangeSeulementCouleursDuJeuDeCouleur = AValeur, FCouleursGardees.clear();
    }

    // Distinct colours converted so far, pairs included (for measurements).
    int NombreCouleursConnues() const { return int(FAssociationCouleurs.size()); }

private:
    void ConstruireCourbes();
    // False when the pixel's colour stays; else ANouvelle is the new colour value.
    bool ConvertirCouleur(int32_t ACouleur, int32_t& ANouvelle);

    bool FTransparent = true;
    int32_t FColorTransparent = 0x00FF00FF; // magenta
    bool FIgnoreGris = true;
    bool FChangeSeulementCouleursDuJeuDeCouleur = false;
    double FTeinte = 0;
    TDroitesParMorceaux FCourbeValeur;
    TDroitesParMorceaux FCourbeSaturation;
    // Source colour -> destination colour: the caller's pairs, then the colours computed so far.
    std::unordered_map<uint32_t, uint32_t> FAssociationCouleurs;
    std::unordered_map<uint32_t, bool> FCouleursGardees; // colours known to stay as they are
};

} // namespace orv
