#include "mail/courrier/PeintreCourrier.h"

#include "presentation/entete/DessinEnteteEtablissement.h"
#include "printing/dessin/DessinImp.h"
#include "printing/plateforme/CanevasImp.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <cmath>

namespace orv {

namespace {

int32_t Mm(int ARes, double AMm)
{
    return int32_t(std::lround(ARes * AMm / 25.4));
}

constexpr TColor clSilver = 0x00C0C0C0;

} // namespace

TRect RectCadreAdresse(int AXRes, int AYRes)
{
    const int32_t gauche = Mm(AXRes, 109);
    const int32_t haut = Mm(AYRes, 44);
    return TRect{gauche, haut, int32_t(std::lround(gauche + AXRes * 78 / 25.4)),
                 int32_t(std::lround(haut + AYRes * 35 / 25.4))};
}

void DessineCadreAdresse(TCanevasImp& ACanvas, int APage, int AXRes, int AYRes, bool AImpression)
{
    if (APage != 0 || AImpression)
        return;
    const TStylo stylo = ACanvas.Stylo;
    const TPinceau pinceau = ACanvas.Pinceau;
    ACanvas.Stylo = TStylo{clSilver, TPenStyle::psDash, 1};
    ACanvas.Pinceau.Style = TBrushStyle::bsClear;
    ACanvas.Rectangle(RectCadreAdresse(AXRes, AYRes));
    ACanvas.Stylo = stylo;
    ACanvas.Pinceau = pinceau;
}

TRect RectEnteteEtablissement(int AXRes, int AYRes)
{
    const int32_t gauche = Mm(AXRes, 18);
    const int32_t haut = Mm(AYRes, 19);
    return TRect{gauche, haut, int32_t(std::lround(gauche + AXRes * 67 / 25.4)),
                 int32_t(std::lround(haut + AYRes * 22 / 25.4))};
}

void DessinerEnteteSurCanevas(TCanevasImp& ACanvas, const TParametresEtablissementEntete& AEntete, int APage,
                              int AXRes, int AYRes)
{
    if (APage != 0)
        return;
    const TRect r = RectEnteteEtablissement(AXRes, AYRes);
    // The header is painted at the canvas's resolution, then placed as a picture: every target
    // (screen, picture, PDF, printer) receives the same pixels.
    QImage image(r.Largeur(), r.Hauteur(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        DessinerEnteteEtablissement(AEntete, p, QRect(0, 0, r.Largeur(), r.Hauteur()));
    }
    TDessinImp::DessinerImageSurCanvas(ACanvas, r, &image, false, clWhite);
}

} // namespace orv
