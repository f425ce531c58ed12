/*
 * Shapes, places and paints a balloon, a rounded body with a triangular tip at one corner.
 * CalcHintRect sets the radius and adds 10 pixels each way for the tip; when the data names a
 * control, ActivateHintData lets PlacerBulle move the rectangle and choose the corner. Contour
 * turns the size, the radius and that corner into a region, which paintEvent sets as the mask
 * after a change. paintEvent takes the tip's 10 pixels off the text on the same sides as Contour
 * does off the body, so the two must change together.
 */
#include "controls/bulles/SXHintBulle.h"
#include "platform/rtl/Possede.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>

namespace orv {

namespace {

// The edges of a rectangle the usual way: right and bottom just past the last pixel.
int Droite(const QRect& AR) { return AR.x() + AR.width(); }
int Bas(const QRect& AR) { return AR.y() + AR.height(); }

} // namespace

// The order of the steps matters: the balloon first goes against the control, then within the
// screen, and the tip is chosen last, from the position this gives. A balloon that already touches
// or overlaps the control vertically skips the first step.
TypePositionPointe PlacerBulle(QRect& ARect, const QRect& AControle, const QRect& AEcran)
{
    const int w = ARect.width();
    const int h = ARect.height();
    if (Bas(AControle) < ARect.y())
        ARect.moveTop(Bas(AControle));
    else if (Bas(ARect) < AControle.y())
        ARect.moveTop(AControle.y() - h);

    // Right and bottom come before left and top, so a balloon larger than the screen ends up at
    // the screen's left or top edge.
    if (Bas(ARect) > Bas(AEcran))
        ARect.moveTop(Bas(AEcran) - h);
    if (Droite(ARect) > Droite(AEcran))
        ARect.moveLeft(Droite(AEcran) - w);
    if (ARect.x() < AEcran.x())
        ARect.moveLeft(AEcran.x());
    if (ARect.y() < AEcran.y())
        ARect.moveTop(AEcran.y());

    bool droite = false;
    // A balloon that passes the control on both sides gets its right edge at the control's middle.
    // With a control from 100 to 300, one that is 400 wide at x = 50 moves to (100 + 300) / 2 -
    // 400 = -200.
    if (ARect.x() < AControle.x() && Droite(ARect) > Droite(AControle)) {
        ARect.moveLeft((AControle.x() + Droite(AControle)) / 2 - w);
        droite = true;
    } else if (ARect.x() < AControle.x()) {
        droite = true;
    }
    bool haut = true;
    if (ARect.y() < AControle.y()) {
        haut = false;
        if (Bas(ARect) > Bas(AControle))
            ARect.moveTop((AControle.y() + Bas(AControle)) / 2 - h);
    }
    if (haut)
        return droite ? TypePositionPointe::ppTopRight : TypePositionPointe::ppTopLeft;
    return droite ? TypePositionPointe::ppBottomRight : TypePositionPointe::ppBottomLeft;
}

int TSXHintBulle::RayonPour(const QRect& ARect)
{
    // Limiting it to half of each side keeps opposite corners from overlapping in a small
    // rectangle.
    return std::min({ARect.width() / 2, ARect.height() / 2, 8});
}

QRect TSXHintBulle::CalcHintRect(int, const QString& ATexte, const TSXHintData*)
{
    QRect r = RectangleTexte(200, ATexte);
    FRayon = RayonPour(r);
    r.setWidth(r.width() + 2 * FRayon + 10);
    r.setHeight(r.height() + 10);
    return r;
}

void TSXHintBulle::ActivateHintData(const QRect& ARect, const QString& ATexte, Possede<TSXHintData> AData)
{
    QRect r = ARect;
    if (AData && AData->HintControl) {
        const QWidget* controle = AData->HintControl;
        const QRect c(controle->mapToGlobal(QPoint(0, 0)), controle->size());
        QScreen* ecran = QGuiApplication::screenAt(r.topLeft());
        if (!ecran)
            ecran = QGuiApplication::primaryScreen();
        // With no screen known, the union of the two rectangles serves as the limit; it holds the
        // balloon already, so the screen steps move nothing.
        FPointe = PlacerBulle(r, c, ecran ? ecran->geometry() : r.united(c));
    }
    // The data is given away here, so its control had to be read before.
    TSXHintSansAnimation::ActivateHintData(r, ATexte, std::move(AData));
    FRegionAConstruire = true;
    update();
}

void TSXHintBulle::SetPointe(TypePositionPointe APointe)
{
    FPointe = APointe;
    FRegionAConstruire = true;
    update();
}

QRegion TSXHintBulle::Contour() const
{
    const int W = width();
    const int H = height();
    const int r = FRayon;
    QRect corps;
    QPolygon triangle;
    switch (FPointe) {
    case TypePositionPointe::ppTopLeft:
        // With W = 100, H = 40 and r = 8, the body starts at (10, 10) and the tip joins (10, 18),
        // (0, 0) and (18, 10). Its base runs between the two ends of the rounded corner, so the
        // shapes overlap and unite into one. The other cases mirror this one.
        corps = QRect(QPoint(10, 10), QPoint(W, H));
        triangle << QPoint(10, r + 10) << QPoint(0, 0) << QPoint(r + 10, 10);
        break;
    case TypePositionPointe::ppTopRight:
        corps = QRect(QPoint(0, 10), QPoint(W - 10, H));
        triangle << QPoint(W - r - 10, 10) << QPoint(W, 0) << QPoint(W - 10, r + 10);
        break;
    case TypePositionPointe::ppBottomLeft:
        corps = QRect(QPoint(10, 0), QPoint(W, H - 10));
        triangle << QPoint(10, H - r - 10) << QPoint(0, H) << QPoint(r + 10, H - 10);
        break;
    case TypePositionPointe::ppBottomRight:
        corps = QRect(QPoint(0, 0), QPoint(W - 10, H - 10));
        triangle << QPoint(W - 10, H - r - 10) << QPoint(W, H) << QPoint(W - r - 10, H - 10);
        break;
    }
    QPainterPath chemin;
    chemin.addRoundedRect(corps, r, r);
    QPainterPath pointe;
    pointe.addPolygon(triangle);
    pointe.closeSubpath();
    return QRegion(chemin.united(pointe).toFillPolygon().toPolygon());
}

void TSXHintBulle::paintEvent(QPaintEvent*)
{
    if (FRegionAConstruire) {
        setMask(Contour());
        FRegionAConstruire = false;
    }
    QPainter peintre(this);
    peintre.fillRect(rect(), palette().toolTipBase());
    QPainterPath bord;
    bord.addRegion(mask());
    peintre.setPen(Qt::black);
    // addRegion adds the region's rectangles one by one; simplified merges them, so the pen
    // follows the outer edge and not each rectangle.
    peintre.drawPath(bord.simplified());
    const bool droite = FPointe == TypePositionPointe::ppTopRight || FPointe == TypePositionPointe::ppBottomRight;
    const bool haut = FPointe == TypePositionPointe::ppTopLeft || FPointe == TypePositionPointe::ppTopRight;
    QRect texte = rect().adjusted(droite ? 0 : 10, haut ? 10 : 0, droite ? -10 : 0, haut ? 0 : -10);
    texte.adjust(FRayon, 1, -FRayon, -1);
    peintre.setPen(palette().toolTipText().color());
    peintre.drawText(texte, Qt::TextWordWrap, FTexte);
}

} // namespace orv
