/*
 * Shapes a window as a card by masking it. Each resize rebuilds the region from the current size
 * and sets it as the mask. The paint reads that mask back to draw the frame, so both follow the
 * same outline.
 */
#include "controls/mobilier/SXSkinFormRubrique.h"

#include "controls/formes/SXArrondi.h"
#include "controls/skin/JeuxCouleurs.h"

#include <QPainter>
#include <QPolygon>

namespace orv {

TSXSkinFormRubrique::TSXSkinFormRubrique(QWidget* AParent) : TSXSkinForm(AParent) {}

int32_t TSXSkinFormRubrique::CouleurDeFond(const TJeuxCouleurs& AJeu) const
{
    return AJeu.CouleurLegere;
}

QRegion TSXSkinFormRubrique::RegionRubrique(int W, int H, int R, int P, int T)
{
    // With R 14, P 3 and T 60 the band spans the full width down to 46, steps in by 3 down to 60,
    // and the body starts at 17. The sides stop R above the bottom, where the rounded piece takes
    // over.
    const QPolygon contour({QPoint(0, 0), QPoint(0, T - R), QPoint(P, T - R), QPoint(P, T), QPoint(R + P, T),
                            QPoint(P + R, H - R), QPoint(W - R - P, H - R), QPoint(W - R - P, T), QPoint(W - P, T),
                            QPoint(W - P, T - R), QPoint(W, T - R), QPoint(W, 0)});
    QRegion region(contour, Qt::WindingFill);
    // The two notches: circles of radius R centred on the step's inner corners.
    const QRect cercle(P - R, T - R, 2 * R, 2 * R);
    // With the same numbers the square starts at (-11, 46) and is 28 wide, so its centre is (3,
    // 60); the mirrored one is centred on W - 3.
    region -= QRegion(cercle, QRegion::Ellipse);
    region -= QRegion(cercle.translated(W - 2 * P, 0), QRegion::Ellipse);
    // The body's rounded bottom.
    region += TSXCustomArrondi::CalculerRegion(QRect(QPoint(R + P, H - 2 * R), QPoint(W - R - P - 1, H - 1)),
                                               TousLesCoins, R);
    return region;
}

void TSXSkinFormRubrique::AppliquerRegion()
{
    setMask(RegionRubrique(width(), height(), FRayonCourbure, FPlatArrondi, FHauteurTitre));
    update();
}

void TSXSkinFormRubrique::ChangerTransparence(bool ARendreTransparente, double AValeurPercentTransp)
{
    FAlphaBlend = ARendreTransparente;
    // Turning it off keeps the last value; 0.5 is stored as 127.
    if (ARendreTransparente)
        FAlphaBlendValue = int(AValeurPercentTransp * 255);
    setWindowOpacity(FAlphaBlend ? FAlphaBlendValue / 255.0 : 1.0);
}

void TSXSkinFormRubrique::paintEvent(QPaintEvent* AEvenement)
{
    TSXSkinForm::paintEvent(AEvenement);
    if (!AvecContour)
        return;
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    // A one-pixel black frame along the inside of the outline.
    const QRegion region = mask().isEmpty() ? QRegion(rect()) : mask();
    // A pixel is interior only if its left, right, upper and lower neighbours are in the region
    // too, so the difference is the edge.
    const QRegion interieur = region & region.translated(1, 0) & region.translated(-1, 0) & region.translated(0, 1) &
                              region.translated(0, -1);
    p.setClipRegion(region - interieur);
    p.fillRect(rect(), Qt::black);
}

void TSXSkinFormRubrique::resizeEvent(QResizeEvent* AEvenement)
{
    TSXSkinForm::resizeEvent(AEvenement);
    AppliquerRegion();
}

} // namespace orv
