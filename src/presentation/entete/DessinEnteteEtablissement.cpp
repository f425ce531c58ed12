/*
 * Paints the letter header in a fixed order: white ground, logo, text lines, then the frame on
 * top, so that neither the logo nor the text can cover the frame. Sizes are given for the header
 * box and scaled to the target rectangle: the logo follows width and height separately, while
 * fonts and margins follow the height alone. The logo's final rectangle decides where the text
 * zone starts. The painter's state is saved first and restored last, so the clip, pen, brush and
 * font set here do not reach the caller.
 */
#include "presentation/entete/DessinEnteteEtablissement.h"

#include "timetable/parametres/ParametresEtablissementEntete.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include <algorithm>

namespace orv {

namespace {

// Room between the logo, the frame and the text, in pixels of the header box.
constexpr int MargeTexteEntete = 3;

QFont PoliceLigneEntete(const TParametresEtablissementEntete& AEntete, int ALigne, double AEchelle)
{
    QFont police(AEntete.GetPolice(ALigne == 1 ? 1 : 2));
    // Points on a 96 dpi box, scaled with the rectangle.
    police.setPixelSize(std::max(1, int(AEntete.GetHeight(ALigne) * 96.0 / 72.0 * AEchelle + 0.5)));
    // Style 1 is italic, 2 bold, 3 both; any other value is plain.
    const uint16_t style = AEntete.GetStyle(ALigne);
    police.setItalic(style == 1 || style == 3);
    police.setBold(style == 2 || style == 3);
    return police;
}

Qt::Alignment AlignementEntete(TypeAlignementTexte AAlignement)
{
    switch (AAlignement) {
    case TypeAlignementTexte::at_Centre: return Qt::AlignHCenter;
    case TypeAlignementTexte::at_Droit: return Qt::AlignRight;
    case TypeAlignementTexte::at_Gauche: break;
    }
    return Qt::AlignLeft;
}

} // namespace

void DessinerEnteteEtablissement(const TParametresEtablissementEntete& AEntete, QPainter& APeintre, const QRect& ARect,
                                 int ATailleVerticale, int ATailleHorizontale)
{
    APeintre.save();
    // Nothing of the header goes out of its rectangle, a long line included.
    APeintre.setClipRect(ARect, Qt::IntersectClip);
    APeintre.fillRect(ARect, Qt::white);
    const int tailleV = ATailleVerticale < 0 ? int(AEntete.FTailleVerticale) : ATailleVerticale;
    const int tailleH = ATailleHorizontale < 0 ? int(AEntete.FTailleHorizontale) : ATailleHorizontale;
    QRect logo(ARect.topLeft(), QSize(0, 0));
    if (AEntete.FAfficherLeLogo && !AEntete.FBitmapLogo.isNull()) {
        // Integer division truncates: a width of 60 in a rectangle 504 wide gives 60 * 504 / 252 =
        // 120 pixels, and a very small result can be 0.
        logo.setSize(QSize(tailleH * ARect.width() / LargeurBoiteEntete, tailleV * ARect.height() / HauteurBoiteEntete));
        APeintre.drawImage(logo, AEntete.FBitmapLogo);
    }
    if (AEntete.FAfficherLeTexte) {
        const double echelle = double(ARect.height()) / HauteurBoiteEntete;
        const int marge = std::max(1, int(MargeTexteEntete * echelle));
        QRect zone = ARect.adjusted(marge, marge, -marge, -marge);
        // Without a logo, or with one scaled to no width, the text keeps the whole zone inside the
        // margins.
        if (logo.width() > 0) {
            if (AEntete.FAffichageADroite)
                zone.setLeft(logo.right() + 1 + marge);
            else
                zone.setTop(logo.bottom() + 1 + marge);
        }
        APeintre.setPen(Qt::black);
        int y = zone.top();
        for (int ligne = 1; ligne <= NombreLignesEntete; ++ligne) {
            // A line that is not authorised takes no height, so the next one moves up into its
            // place.
            if (!AEntete.GetAutorisationTexte(ligne))
                continue;
            const QFont police = PoliceLigneEntete(AEntete, ligne, echelle);
            APeintre.setFont(police);
            const int hauteur = QFontMetrics(police).height();
            APeintre.drawText(QRect(zone.left(), y, zone.width(), hauteur),
                              AlignementEntete(AEntete.FAlignementTexte) | Qt::AlignVCenter, AEntete.GetTexte(ligne));
            y += hauteur;
        }
    }
    if (AEntete.FAffichageCadre) {
        APeintre.setPen(Qt::black);
        APeintre.setBrush(Qt::NoBrush);
        // A one-pixel outline is drawn one pixel beyond the rectangle's size, so without the −1
        // the right and bottom edges would be clipped away.
        APeintre.drawRect(ARect.adjusted(0, 0, -1, -1));
    }
    APeintre.restore();
}

} // namespace orv
