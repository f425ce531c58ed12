/*
 * Turns drawing calls into operations added to a page, each taking the pen, brush or font as set
 * at the moment of the call. The three text routines meet in EnregistrerTexte, which stores the
 * text together with its measures. Placing and recording both use the cached measures at the
 * page's resolution, so they agree to the pixel. The canvas itself remembers just the pen position
 * and the clip in force.
 */
#include "printing/plateforme/CanevasImp.h"

#include "printing/plateforme/CacheMetriquesPolices.h"
#include "printing/plateforme/PageEnregistree.h"

#include "controls/socle/Canevas.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPolygon>
#include <QTransform>

namespace orv {

namespace {

inline constexpr int32_t TaillePoliceInitiale = 8;

// The Qt alignment of each alignment flag of the text routines; a flag absent from the format
// leaves the left or top alignment.
struct TCorrespondanceFormat
{
    uint32_t Format;
    Qt::Alignment Alignement;
};
constexpr TCorrespondanceFormat CorrespondancesFormat[] = {
    {DT_CENTER, Qt::AlignHCenter},
    {DT_RIGHT, Qt::AlignRight},
    {DT_VCENTER, Qt::AlignVCenter},
    {DT_BOTTOM, Qt::AlignBottom},
};

// Flags combine: DT_CENTER with DT_VCENTER gives both alignments. Left and top have the value 0 in
// the platform's flags, so they can't be tested and need no entry in the table.
Qt::Alignment AlignementDeFormat(uint32_t AFormat)
{
    Qt::Alignment a;
    for (const TCorrespondanceFormat& c : CorrespondancesFormat)
        if (AFormat & c.Format)
            a |= c.Alignement;
    return a;
}

} // namespace

TCanevasImp::TCanevasImp(TPageEnregistree& APage) : FPage(APage), FPixelsParPouce(APage.PixelsParPouce())
{
    Police.PixelsParPouce = FPixelsParPouce;
    Police.SetTaille(TaillePoliceInitiale);
}

void TCanevasImp::LineTo(int32_t AX, int32_t AY)
{
    const QPoint fin(AX, AY);
    FPage.Ajouter(TOpLigne{FPosition, fin, Stylo});
    FPosition = fin;
}

void TCanevasImp::Rectangle(const TRect& ARect)
{
    FPage.Ajouter(TOpRectangle{ARect, Stylo, Pinceau});
}

void TCanevasImp::FillRect(const TRect& ARect)
{
    FPage.Ajouter(TOpRemplissage{ARect, Pinceau.Couleur});
}

void TCanevasImp::Polygon(const QPolygon& APoints)
{
    FPage.Ajouter(TOpPolygone{APoints, Stylo, Pinceau});
}

void TCanevasImp::Ellipse(const TRect& ARect)
{
    FPage.Ajouter(TOpEllipse{ARect, Stylo, Pinceau});
}

void TCanevasImp::TextOut(int32_t AX, int32_t AY, const QString& ATexte)
{
    EnregistrerTexte(AX, AY, ATexte, false, TRect());
}

void TCanevasImp::TextRect(const TRect& AClip, int32_t AX, int32_t AY, const QString& ATexte)
{
    EnregistrerTexte(AX, AY, ATexte, true, AClip);
}

void TCanevasImp::DessinerTexteFormate(const TRect& ARect, const QString& ATexte, uint32_t AFormat)
{
    const QSize taille = TextExtent(ATexte);
    const Qt::Alignment a = AlignementDeFormat(AFormat);
    // In a rectangle from 100 to 300, a text 50 wide starts at (100 + 300 - 50) / 2 = 175 when
    // centred and at 250 when right-aligned. A centred text 240 wide starts at 80 and loses 20
    // pixels on each side to the clip. Centring wins when both flags are given.
    int32_t x = ARect.Left;
    if (a & Qt::AlignHCenter)
        x = (ARect.Left + ARect.Right - taille.width()) / 2;
    else if (a & Qt::AlignRight)
        x = ARect.Right - taille.width();
    int32_t y = ARect.Top;
    if (a & Qt::AlignVCenter)
        y = (ARect.Top + ARect.Bottom - taille.height()) / 2;
    else if (a & Qt::AlignBottom)
        y = ARect.Bottom - taille.height();
    TextRect(ARect, x, y, ATexte);
}

void TCanevasImp::StretchDraw(const TRect& ARect, const QImage& AImage)
{
    FPage.Ajouter(TOpImage{ARect, AImage});
}

void TCanevasImp::DessinerPage(const TPageEnregistree& APage, QPoint AOrigine)
{
    FPage.Inclure(APage, AOrigine);
}

void TCanevasImp::DefinirClip(const TRect& ARect)
{
    // The clip is both recorded and remembered, since the page's operations are not read back.
    // There is no stack: a new clip replaces the former one, and a routine that wants it back must
    // save AvecClip and Clip first.
    FPage.Ajouter(TOpClip{true, ARect});
    FAvecClip = true;
    FClip = ARect;
}

void TCanevasImp::SupprimerClip()
{
    FPage.Ajouter(TOpClip{false, TRect()});
    FAvecClip = false;
    FClip = TRect();
}

void TCanevasImp::DefinirTransformation(const QTransform& ATransformation)
{
    // The pen position and the remembered clip are left as they were given, not converted to the
    // new coordinates.
    FPage.Ajouter(TOpTransformation{ATransformation});
}

QSize TCanevasImp::TextExtent(const QString& ATexte) const
{
    const QFontMetricsF& m = MetriquesPolice(Police, FPixelsParPouce);
    // Rounded exactly as in EnregistrerTexte, so a width measured here is the width recorded with
    // the text.
    const int32_t largeur = ATexte.isEmpty() ? 0 : qRound(m.horizontalAdvance(ATexte));
    return QSize(largeur, qRound(m.height()));
}

void TCanevasImp::EnregistrerTexte(int32_t AX, int32_t AY, const QString& ATexte, bool AAvecClip, const TRect& AClip)
{
    // Reads the measures directly, not through the virtual TextExtent: a canvas that overrides
    // TextExtent changes where DessinerTexteFormate places a text, but not the size recorded here.
    // The reference must not be kept past the next call to MetriquesPolice.
    const QFontMetricsF& m = MetriquesPolice(Police, FPixelsParPouce);
    TOpTexte op;
    op.Origine = QPoint(AX, AY);
    op.Texte = ATexte;
    op.Famille = Police.Nom;
    op.TaillePixels = Police.HauteurCaractere();
    op.Style = Police.Style;
    op.Couleur = Police.Couleur;
    op.Angle = Police.Orientation;
    // clNone stands for no background, when the brush is clear.
    op.Fond = Pinceau.EstVisible() ? Pinceau.Couleur : clNone;
    op.Ascendante = m.ascent();
    op.Largeur = ATexte.isEmpty() ? 0 : qRound(m.horizontalAdvance(ATexte));
    op.HauteurCellule = qRound(m.height());
    op.AvecClip = AAvecClip;
    op.Clip = AClip;
    FPage.Ajouter(std::move(op));
}

} // namespace orv
