/*
 * Paints what lies over the text of a letter's first page, the dashed envelope window and the
 * establishment header, and fits strings into a rectangle of the canvas. Both boxes are computed
 * from millimetres at the resolution passed in, so the same calls serve a screen picture and a
 * printer. The header is first rendered into an image of its box's size, then placed on the
 * canvas. The window and the string routine change the canvas's pen or brush, and put the saved
 * ones back before they return.
 */
#include "mail/courrier/PeintreCourrier.h"

#include "presentation/entete/DessinEnteteEtablissement.h"
#include "printing/dessin/DessinImp.h"
#include "controls/socle/Canevas.h"
#include "printing/plateforme/CanevasImp.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <QStringList>

#include <algorithm>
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
    // The far edges round the rounded corner plus the exact size, not each size alone: at 96 dpi
    // left is 412, right 412 + 294.8 gives 707, top 166 and bottom 298.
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
        // The inner block ends the painter, so the drawing is finished before the image is handed
        // on.
        QPainter p(&image);
        DessinerEnteteEtablissement(AEntete, p, QRect(0, 0, r.Largeur(), r.Hauteur()));
    }
    TDessinImp::DessinerImageSurCanvas(ACanvas, r, &image, false, clWhite);
}

void DessinerChaine(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, uint32_t AFormat)
{
    const TPinceau pinceau = ACanvas.Pinceau;
    ACanvas.Pinceau.Style = TBrushStyle::bsClear;
    const int32_t marge = ACanvas.TextWidth(QStringLiteral("i"));
    const TRect r{ARect.Left + marge, ARect.Top, ARect.Right - marge, ARect.Bottom};
    if (!(AFormat & DT_WORDBREAK)) {
        ACanvas.DessinerTexteFormate(r, ATexte, AFormat);
        ACanvas.Pinceau = pinceau;
        return;
    }
    // Lines as wide as the rectangle allows, a word too long for a line on a line of its own.
    QStringList lignes;
    QString ligne;
    // Runs of blanks count as one, and a text of blanks alone gives no line and draws nothing.
    for (const QString& mot : ATexte.split(u' ', Qt::SkipEmptyParts)) {
        const QString essai = ligne.isEmpty() ? mot : ligne + u' ' + mot;
        if (!ligne.isEmpty() && ACanvas.TextWidth(essai) > r.Largeur()) {
            lignes << ligne;
            ligne = mot;
        } else {
            ligne = essai;
        }
    }
    if (!ligne.isEmpty())
        lignes << ligne;
    const int32_t hauteur = ACanvas.TextHeight(QString());
    const int32_t total = hauteur * int32_t(lignes.size());
    int32_t y = r.Top;
    if (AFormat & DT_VCENTER)
        y = (r.Top + r.Bottom - total) / 2;
    else if (AFormat & DT_BOTTOM)
        y = r.Bottom - total;
    // Text taller than the rectangle starts at its top, so the lines lost are the last ones.
    y = std::max(y, r.Top);
    // Each line gets a rectangle of its own height, so the vertical flags have done their work in
    // y and are dropped.
    const uint32_t horizontal = AFormat & (DT_CENTER | DT_RIGHT);
    for (const QString& l : lignes) {
        // Lines are drawn whole or not at all: at 15 pixels a line in a height of 40, the third
        // would end at 45 and is left out.
        if (y + hauteur > r.Bottom)
            break;
        ACanvas.DessinerTexteFormate(TRect{r.Left, y, r.Right, y + hauteur}, l, horizontal);
        y += hauteur;
    }
    ACanvas.Pinceau = pinceau;
}

} // namespace orv
