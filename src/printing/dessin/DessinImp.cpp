// The shapes, pictures and colours of the drawing toolbox; the texts are in DessinImpTexte.cpp.

#include "printing/dessin/DessinImp.h"

#include "printing/dessin/FontSauvegarde.h"
#include "printing/plateforme/ArrondiImpression.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"

#include "controls/images/SXPngImage.h"

#include <QImage>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orv {

namespace {

// Draws frames, fills, hatching, ellipses and pictures on a print canvas, and computes the
// rectangles, colours and fonts such drawings need. Data comes in through the arguments and the
// canvas, whose pen and brush are the only settings carried from one call to the next. Functions
// that borrow the pen or brush hold a save object for the length of the drawing, while
// EncadrerParallelogramme leaves its colour behind. The fuller variants prepare a rectangle, pen
// or picture and then hand over to a simpler function or canvas call. Pictures are made opaque
// first, turned grey if asked, and stretched last.
constexpr TColor PaletteImpression[12] = {0xF0CAA6, 0xFF0000, 0x008000, 0x008080, 0x800000, 0x800080,
                                          0x808000, 0x0000FF, 0x00FF00, 0x00FFFF, 0x000080, 0xFF00FF};

// The picture in 32 bits, its transparent parts laid on the background colour.
QImage ImageOpaqueSurFond(const QImage& AImage, TColor AFond)
{
    if (AImage.hasAlphaChannel()) {
        QImage opaque;
        TSXPngImage::InitTransparentBitmap(AImage, opaque, CouleurRGBImp(AFond));
        return opaque.convertToFormat(QImage::Format_RGB32);
    }
    // Opaque pictures are converted too, because PasserEnNiveauxDeGris reads each pixel as a
    // 32-bit QRgb.
    return AImage.convertToFormat(QImage::Format_RGB32);
}

void PasserEnNiveauxDeGris(QImage& AImage)
{
    for (int y = 0; y < AImage.height(); ++y) {
        // The non-const scanLine detaches shared pixel data, so the caller's picture keeps its
        // colours even when the conversion to RGB32 only shared it.
        QRgb* ligne = reinterpret_cast<QRgb*>(AImage.scanLine(y));
        for (int x = 0; x < AImage.width(); ++x) {
            const QRgb p = ligne[x];
            // The weights add up to 1, so the grey stays within 0 to 255: (100, 200, 100) gives 30
            // + 118 + 11 = 159.
            const int gris = ArrondirImp(0.3L * qRed(p) + 0.59L * qGreen(p) + 0.11L * qBlue(p));
            ligne[x] = qRgb(gris, gris, gris);
        }
    }
}

} // namespace

namespace TDessinImp {

bool AdapterResolutionFont(int32_t APixelsPerInch, TPoliceCanevas& AFont)
{
    if (AFont.PixelsParPouce == APixelsPerInch)
        return false;
    // The point size has to be read before the resolution changes, since it is set again
    // afterwards to get the height for the new resolution.
    const int32_t taille = AFont.Taille();
    AFont.PixelsParPouce = APixelsPerInch;
    AFont.SetTaille(taille);
    return true;
}

void EncadrerRect(TCanevasImp& ACanvas, const TRect& ARect, TypeTraitsCellule ATraits)
{
    const TRect& r = ARect;
    if (ATraits & impTraitCadre) {
        ACanvas.MoveTo(r.Left, r.Top);
        ACanvas.LineTo(r.Right, r.Top);
        ACanvas.LineTo(r.Right, r.Bottom);
        ACanvas.LineTo(r.Left, r.Bottom);
        ACanvas.LineTo(r.Left, r.Top);
        return;
    }
    // Every side begins with its own MoveTo, so any combination of bits can be drawn without a
    // line joining sides that were not asked for.
    if (ATraits & impTraitHaut) {
        ACanvas.MoveTo(r.Left, r.Top);
        ACanvas.LineTo(r.Right, r.Top);
    }
    if (ATraits & impTraitDroite) {
        ACanvas.MoveTo(r.Right, r.Top);
        ACanvas.LineTo(r.Right, r.Bottom);
    }
    if (ATraits & impTraitBas) {
        ACanvas.MoveTo(r.Right, r.Bottom);
        ACanvas.LineTo(r.Left, r.Bottom);
    }
    if (ATraits & impTraitGauche) {
        ACanvas.MoveTo(r.Left, r.Bottom);
        ACanvas.LineTo(r.Left, r.Top);
    }
}

void PeindreRect(TCanevasImp& ACanvas, const TRect& ARect, TColor AColor)
{
    TPinceauSauvegarde sauvegarde(ACanvas.Pinceau);
    // The whole brush is replaced, not just its colour, because EcrireTexteVertical and
    // EcrireTexteAvecAngle leave the canvas with a clear one.
    ACanvas.Pinceau = TPinceau{AColor, TBrushStyle::bsSolid};
    ACanvas.FillRect(ARect);
}

void PeindreRect(TCanevasImp& ACanvas, const TRect& ARect, TColor AColor, int32_t AEpaisseurBord)
{
    TRect r = ARect;
    r.Right += AEpaisseurBord;
    r.Bottom += AEpaisseurBord;
    PeindreRect(ACanvas, r, AColor);
}

void TracerTrait(TCanevasImp& ACanvas, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2)
{
    ACanvas.MoveTo(X1, Y1);
    ACanvas.LineTo(X2, Y2);
}

void TracerTraitDeCouleur(TCanevasImp& ACanvas, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, TColor ACouleurTrait,
                          TPenStyle AStyleTrait)
{
    TStyloSauvegarde sauvegarde(ACanvas.Stylo);
    // Only colour and style change; the line keeps the other settings of the canvas's pen.
    ACanvas.Stylo.Couleur = ACouleurTrait;
    ACanvas.Stylo.Style = AStyleTrait;
    TracerTrait(ACanvas, X1, Y1, X2, Y2);
}

void DessinerEllipseSurCanvas(TCanevasImp& ACanvas, int32_t Xc, int32_t Yc, int32_t a, int32_t b, TPenStyle AStylePen,
                              TColor AColorPen, TColor AColorBrush)
{
    TPinceauSauvegarde sauvegardePinceau(ACanvas.Pinceau);
    TStyloSauvegarde sauvegardeStylo(ACanvas.Stylo);
    // For clNone the brush keeps its colour and only its style becomes clear, so the outline is
    // drawn alone.
    ACanvas.Pinceau = AColorBrush == clNone ? TPinceau{ACanvas.Pinceau.Couleur, TBrushStyle::bsClear}
                                            : TPinceau{AColorBrush, TBrushStyle::bsSolid};
    ACanvas.Stylo.Style = AStylePen;
    ACanvas.Stylo.Couleur = AColorPen;
    ACanvas.Ellipse(TRect{Xc - a, Yc - b, Xc + a, Yc + b});
}

void DessinerCercleSurCanvas(TCanevasImp& ACanvas, int32_t Xc, int32_t Yc, int32_t r, TPenStyle AStylePen,
                             TColor AColorPen, TColor AColorBrush)
{
    DessinerEllipseSurCanvas(ACanvas, Xc, Yc, r, r, AStylePen, AColorPen, AColorBrush);
}

void TracerHachureRect(TCanevasImp& ACanvas, const TRect& ARect, int32_t AEspacement, TColor ACouleur,
                       int32_t AEpaisseurPen, int32_t APosXDepart)
{
    // With a spacing of 0 and a thickness of 1, the step between bands would be 0 and the loop
    // would not end.
    if (AEspacement < 1)
        return;
    TStyloSauvegarde sauvegarde(ACanvas.Stylo);
    ACanvas.Stylo.Couleur = ACouleur;
    const int32_t h = ARect.Bottom - ARect.Top;
    // The thickness is a number of lines drawn side by side, not a pen width; 0 still gives one
    // line.
    const int32_t lignesParBande = std::max(AEpaisseurPen, 1);
    int32_t x = ARect.Left + APosXDepart;
    int32_t lignesRestantes = lignesParBande;
    if (APosXDepart + AEpaisseurPen > AEspacement) {
        // The end of the band of the previous period.
        x = ARect.Left;
        // With spacing 10, thickness 3 and start 8, the previous band covers -2 to 0, so one line
        // remains at Left; the next step of 8 lands on Left + 8.
        lignesRestantes = APosXDepart + AEpaisseurPen - AEspacement;
    }
    // x is where the line meets the top edge or its extension to the right. It runs on to Right +
    // h because lines starting beyond Right still cross the lower right corner.
    while (x < ARect.Right + h) {
        const QPoint debut = x > ARect.Right ? QPoint(ARect.Right, ARect.Top + x - ARect.Right) : QPoint(x, ARect.Top);
        // Both ends are clipped to the rectangle. In (0, 0, 10, 6), x = 4 runs from (4, 0) to (0,
        // 4), and x = 12 from (10, 2) to (6, 6).
        const QPoint fin = x > ARect.Left + h ? QPoint(x - h, ARect.Bottom) : QPoint(ARect.Left, ARect.Top + x - ARect.Left);
        ACanvas.MoveTo(debut.x(), debut.y());
        ACanvas.LineTo(fin.x(), fin.y());
        if (--lignesRestantes > 0)
            ++x;
        else {
            // x stands on the last line of the band, so the step takes off the thickness already
            // covered: with 10 and 3, a band at 8, 9, 10 is followed by one at 18.
            x += AEspacement - AEpaisseurPen + 1;
            lignesRestantes = lignesParBande;
        }
    }
}

TColor CouleurTexteSurFond(TColor ACouleurFond)
{
    const uint32_t c = static_cast<uint32_t>(CouleurRGBImp(ACouleurFond));
    // The low byte is weighted as red and the third as blue. A converted 0x0000FF gives about 76,
    // hence white text; 0x00FF00 gives about 150, hence black.
    const double luminance = (c & 0xFFu) * 0.299 + ((c >> 8) & 0xFFu) * 0.587 + ((c >> 16) & 0xFFu) * 0.114;
    return luminance > 100 ? clBlack : clWhite;
}

TPoliceCanevas CreerPoliceInclinee(const TPoliceCanevas& AModele, int32_t AAngle)
{
    TPoliceCanevas p = AModele;
    p.Orientation = AAngle;
    return p;
}

void EncadrerParallelogramme(TCanevasImp& ACanvas, const TRect& ARect, double AAngle, double ACoeffHauteur,
                             TColor AColor)
{
    // The angle is measured from the vertical, so the tangent is the shift to the right per pixel
    // of height.
    const double t = std::tan(AAngle * std::numbers::pi / 180.0);
    const double H = ARect.Bottom - ARect.Top;
    const int32_t W = ARect.Right - ARect.Left;
    const double k = ACoeffHauteur;
    // The band is one rectangle height tall, from (k - 1) × H to k × H above the bottom. With H =
    // 20, k = 2 and 45°, its lower edge is 20 up and 20 across, its upper edge 40 up and 40
    // across.
    const int32_t dx1 = static_cast<int32_t>(std::ceil(t * (k - 1) * H));
    const int32_t dx2 = static_cast<int32_t>(std::ceil(t * k * H));
    const int32_t bas = ARect.Bottom - static_cast<int32_t>(std::ceil((k - 1) * H));
    const int32_t haut = ARect.Bottom - static_cast<int32_t>(std::ceil(k * H));
    // Only the colour is set; the fill uses whatever brush style the canvas has at the call.
    ACanvas.Pinceau.Couleur = AColor;
    ACanvas.Polygon(QPolygon({QPoint(ARect.Left + dx1, bas), QPoint(ARect.Left + dx2, haut),
                              QPoint(ARect.Left + dx2 + W, haut), QPoint(ARect.Left + dx1 + W, bas)}));
}

void FixerPolice(TPoliceCanevas& APolice, const QString& ANomPolice, TypePica AHauteur)
{
    APolice.Nom = ANomPolice;
    // The pixel height comes from the converter current at this moment, so that converter must be
    // in place before the call.
    APolice.SetHauteurCaractere(DonnerConvertisseurCourant().PicasEnPixelsY(AHauteur));
}

TRect ReductionCarre(const TRect& ARect, double ARapportCarreRect)
{
    const int32_t largeur = ARect.Largeur();
    const int32_t hauteur = ARect.Hauteur();
    const int32_t s =
        std::min(ArrondirImp(ARapportCarreRect * hauteur), ArrondirImp(ARapportCarreRect * largeur));
    // In a 100 × 40 rectangle at 0.5 the side is 20, placed 40 from the left and 10 from the top.
    // A side longer than the rectangle starts at its edge and runs over to the right or bottom.
    const int32_t gauche = s < largeur ? ARect.Left + (largeur - s) / 2 : ARect.Left;
    const int32_t haut = s < hauteur ? ARect.Top + (hauteur - s) / 2 : ARect.Top;
    return TRect{gauche, haut, gauche + s, haut + s};
}

TRect ReduireRect(const TRect& ARect, double ATauxReduction)
{
    TRect r = ARect;
    // This is the margin for one side: a width of 100 at rate 0.8 loses 10 on the left and 10 on
    // the right. A rate above 1 makes it negative and enlarges the rectangle.
    const int32_t cx = ArrondirImp((1 - ATauxReduction) * ARect.Largeur() / 2);
    r.Left += cx;
    // When the two margins exceed the width, the rectangle becomes empty instead of turning inside
    // out.
    r.Right = std::max(r.Right - cx, r.Left);
    const int32_t cy = ArrondirImp((1 - ATauxReduction) * ARect.Hauteur() / 2);
    r.Top += cy;
    r.Bottom = std::max(r.Bottom - cy, r.Top);
    return r;
}

void DessinerImage(TCanevasImp& ACanvas, const TRect& ARect, const QImage& ABmp)
{
    ACanvas.StretchDraw(ARect, ABmp);
}

void DessinerImageSurCanvas(TCanevasImp& ACanvas, const TRect& ARect, const QImage* AImage, bool ANiveauDeGris,
                            TColor AColorFondImage)
{
    if (!AImage || AImage->isNull())
        return;
    const TColor fond = AColorFondImage == clNone ? ACanvas.Pinceau.Couleur : AColorFondImage;
    // The background is laid in before the grey pass, so it turns grey along with the picture.
    QImage travail = ImageOpaqueSurFond(*AImage, fond);
    if (ANiveauDeGris)
        PasserEnNiveauxDeGris(travail);
    ACanvas.StretchDraw(ARect, travail);
}

TRect GetRectangleLimiteImage(TCanevasImp&, const TRect& ARect, const QImage* AImage)
{
    // Leaving here also keeps a zero picture size out of the divisions below.
    if (!AImage || AImage->isNull())
        return ARect;
    const int32_t W = ARect.Largeur();
    const int32_t H = ARect.Hauteur();
    // The smaller ratio makes both dimensions fit: a 400 × 200 picture in 100 × 100 gets 0.25, so
    // 100 × 50 with 25 pixels free above and below.
    const double rapport = std::min(double(W) / AImage->width(), double(H) / AImage->height());
    const int32_t nouvelleLargeur = static_cast<int32_t>(std::trunc(AImage->width() * rapport));
    const int32_t nouvelleHauteur = static_cast<int32_t>(std::trunc(AImage->height() * rapport));
    TRect r = ARect;
    if (nouvelleLargeur < W) {
        // The halves are whole numbers, so an odd remainder leaves the result one pixel wider than
        // computed: 5 spare pixels take 2 from each side.
        r.Left += (W - nouvelleLargeur) / 2;
        r.Right -= (W - nouvelleLargeur) / 2;
    }
    if (nouvelleHauteur < H) {
        r.Top += (H - nouvelleHauteur) / 2;
        r.Bottom -= (H - nouvelleHauteur) / 2;
    }
    return r;
}

TColor GetCouleurPalette(int32_t AIndicePalette)
{
    // Indices past the end start the palette again: 12 gives the first colour and 14 the third.
    const int32_t reste = AIndicePalette % 12;
    return reste < 0 ? clWhite : PaletteImpression[reste];
}

} // namespace TDessinImp

} // namespace orv
