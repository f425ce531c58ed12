/*
 * Replays recorded drawing operations on any painter and stamps one recorded page into another.
 * Rejouer() sets a base transformation, the scale followed by the painter's own, then hands the
 * operations in order to TJoueurPage, which has one overload for each kind. Clip and
 * transformation operations change the painter for those that follow, so order matters; text
 * restores the state it changes. A recorded transformation replaces the previous one instead of
 * adding to it, and Inclure() relies on this when it moves a page.
 */
#include "printing/plateforme/PageEnregistree.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include <algorithm>

namespace orv {

namespace {

Qt::PenStyle StyleQtDuStylo(TPenStyle AStyle)
{
    switch (AStyle) {
    case TPenStyle::psSolid: return Qt::SolidLine;
    case TPenStyle::psDash: return Qt::DashLine;
    case TPenStyle::psDot: return Qt::DotLine;
    case TPenStyle::psDashDot: return Qt::DashDotLine;
    case TPenStyle::psDashDotDot: return Qt::DashDotDotLine;
    case TPenStyle::psClear: return Qt::NoPen;
    }
    // Reached only by a value outside the enumeration; without a default label, compilers can warn
    // when a new style has no case.
    return Qt::SolidLine;
}

bool StyloVisible(const TStylo& AStylo)
{
    return AStylo.Style != TPenStyle::psClear && AStylo.Couleur != clNone;
}

QPen PenQtDuStylo(const TStylo& AStylo)
{
    if (!StyloVisible(AStylo))
        return QPen(Qt::NoPen);
    // Qt takes a width of 0 as one device pixel at any scale, so the minimum of 1 lets thin lines
    // scale with the page. Flat caps keep lines from running past their ends, and mitred joins
    // keep corners sharp.
    QPen pen(QColorImp(AStylo.Couleur), std::max(1, AStylo.Epaisseur), StyleQtDuStylo(AStylo.Style), Qt::FlatCap,
             Qt::MiterJoin);
    return pen;
}

QBrush BrushQtDuPinceau(const TPinceau& APinceau)
{
    return APinceau.EstVisible() ? QBrush(QColorImp(APinceau.Couleur)) : QBrush(Qt::NoBrush);
}

// The outline of a rectangle drawn inside it, as the platform draws a pen's width.
QRectF RectInterieurAuStylo(const TRect& ARect, const TStylo& AStylo)
{
    // Qt centres a pen on the path, so the path moves in by half the width. A rectangle from 10 to
    // 110 with a pen of 4 is traced from 12 to 108, and its ink covers exactly 10 to 110.
    const double e = std::max(1, AStylo.Epaisseur);
    return QRectF(ARect.Left + e / 2, ARect.Top + e / 2, ARect.Largeur() - e, ARect.Hauteur() - e);
}

QPointF CentrePixel(const QPoint& APoint)
{
    // Whole coordinates are pixel corners: an antialiased line of width 1 at y = 10 would half
    // cover rows 9 and 10, while at 10.5 it fills row 10.
    return QPointF(APoint.x() + 0.5, APoint.y() + 0.5);
}

// Plays the operations with the painter's transformation as the page's base.
class TJoueurPage
{
public:
    TJoueurPage(QPainter& APeintre, const QTransform& ABase) : FPeintre(APeintre), FBase(ABase) {}

    void operator()(const TOpLigne& AOp)
    {
        if (!StyloVisible(AOp.Stylo))
            return;
        FPeintre.setPen(PenQtDuStylo(AOp.Stylo));
        FPeintre.drawLine(CentrePixel(AOp.De), CentrePixel(AOp.A));
    }
    void operator()(const TOpRectangle& AOp)
    {
        if (AOp.Rect.EstVide())
            return;
        // Filled first, so that the outline lies over the fill.
        if (AOp.Pinceau.EstVisible())
            FPeintre.fillRect(AOp.Rect.VersQRect(), QColorImp(AOp.Pinceau.Couleur));
        if (StyloVisible(AOp.Stylo)) {
            FPeintre.setPen(PenQtDuStylo(AOp.Stylo));
            FPeintre.setBrush(Qt::NoBrush);
            FPeintre.drawRect(RectInterieurAuStylo(AOp.Rect, AOp.Stylo));
        }
    }
    void operator()(const TOpRemplissage& AOp)
    {
        if (!AOp.Rect.EstVide() && AOp.Couleur != clNone)
            FPeintre.fillRect(AOp.Rect.VersQRect(), QColorImp(AOp.Couleur));
    }
    void operator()(const TOpPolygone& AOp)
    {
        FPeintre.setPen(PenQtDuStylo(AOp.Stylo));
        FPeintre.setBrush(BrushQtDuPinceau(AOp.Pinceau));
        FPeintre.drawPolygon(AOp.Points);
    }
    void operator()(const TOpEllipse& AOp)
    {
        FPeintre.setPen(PenQtDuStylo(AOp.Stylo));
        FPeintre.setBrush(BrushQtDuPinceau(AOp.Pinceau));
        // Without an outline there is no pen width to make room for, and the fill takes the whole
        // rectangle.
        FPeintre.drawEllipse(StyloVisible(AOp.Stylo) ? RectInterieurAuStylo(AOp.Rect, AOp.Stylo)
                                                     : QRectF(AOp.Rect.VersQRect()));
    }
    void operator()(const TOpTexte& AOp)
    {
        if (AOp.Texte.isEmpty())
            return;
        FPeintre.save();
        // Set before moving and turning, so that the rectangle stays in page coordinates. It
        // narrows a clip already in force instead of replacing it.
        if (AOp.AvecClip)
            FPeintre.setClipRect(AOp.Clip.VersQRect(), Qt::IntersectClip);
        FPeintre.translate(AOp.Origine);
        // Qt turns clockwise for positive angles, hence the sign: an Angle of 900 gives
        // rotate(-90), text reading upwards.
        if (AOp.Angle != 0)
            FPeintre.rotate(-AOp.Angle / 10.0);
        // Drawn after the rotation, so the background turns with its text.
        if (AOp.Fond != clNone)
            FPeintre.fillRect(QRectF(0, 0, AOp.Largeur, AOp.HauteurCellule), QColorImp(AOp.Fond));
        TPoliceCanevas police;
        police.Nom = AOp.Famille;
        police.Hauteur = -AOp.TaillePixels;
        police.Style = AOp.Style;
        FPeintre.setFont(police.VersQFont());
        FPeintre.setPen(QColorImp(AOp.Couleur));
        // Qt places text by its baseline, which lies Ascendante below the top of the cell.
        FPeintre.drawText(QPointF(0, AOp.Ascendante), AOp.Texte);
        FPeintre.restore();
    }
    void operator()(const TOpImage& AOp)
    {
        if (!AOp.Rect.EstVide() && !AOp.Image.isNull())
            FPeintre.drawImage(QRectF(AOp.Rect.VersQRect()), AOp.Image);
    }
    void operator()(const TOpClip& AOp)
    {
        // Replaces the previous clip, and is read in the transformation in force at this point.
        if (AOp.Actif)
            FPeintre.setClipRect(AOp.Rect.VersQRect());
        else
            FPeintre.setClipping(false);
    }
    // The left factor applies first: page coordinates go through the recorded transformation, then
    // through the base. An identity therefore brings back the base alone.
    void operator()(const TOpTransformation& AOp) { FPeintre.setTransform(AOp.Transformation * FBase); }

private:
    QPainter& FPeintre;
    QTransform FBase;
};

} // namespace

TPageEnregistree::TPageEnregistree(QSize ATaille, int32_t APixelsParPouce)
    : FTaille(ATaille), FPixelsParPouce(APixelsParPouce)
{
}

void TPageEnregistree::Inclure(const TPageEnregistree& ASource, QPoint AOrigine)
{
    const QTransform decalage = QTransform::fromTranslate(AOrigine.x(), AOrigine.y());
    // The 3 are the opening move, the closing clip and the closing identity.
    FOperations.reserve(FOperations.size() + ASource.FOperations.size() + 3);
    FOperations.push_back(TOpTransformation{decalage});
    for (const TOperationPage& op : ASource.FOperations) {
        // Recorded transformations replace each other, so each must carry the offset itself or the
        // copy would jump back to the sheet's corner. With an origin of (2480, 0), a source move
        // of (10, 0) becomes (2490, 0). Other operations, clips included, are copied unchanged and
        // follow the transformation in force.
        if (const auto* t = std::get_if<TOpTransformation>(&op))
            FOperations.push_back(TOpTransformation{t->Transformation * decalage});
        else
            FOperations.push_back(op);
    }
    // The source may end clipped or transformed; both are cancelled so that later operations use
    // the receiving page's own coordinates.
    FOperations.push_back(TOpClip{false, TRect()});
    FOperations.push_back(TOpTransformation{QTransform()});
}

void TPageEnregistree::Rejouer(QPainter& APeintre, double AEchelle) const
{
    APeintre.save();
    APeintre.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Scale first, then the painter's own transformation: at 100.0 / 600.0, x = 600 becomes 100
    // before the painter moves it.
    const QTransform base = QTransform::fromScale(AEchelle, AEchelle) * APeintre.transform();
    APeintre.setTransform(base);
    TJoueurPage joueur(APeintre, base);
    for (const TOperationPage& op : FOperations)
        std::visit(joueur, op);
    // Also undoes a clip or a transformation that the page left in force.
    APeintre.restore();
}

} // namespace orv
