/*
 * Lays out and paints the framed group. The font's height, through HauteurTitre(), sets the top
 * margin, the place of the frame and the caption's rectangle, so a font change must go through
 * AjusterMarges() to keep the child area in step with the drawing. FArrondi holds the frame's
 * shape, width and colours, which paintEvent reads afresh each time.
 */
#include "controls/mobilier/SXGroupBox.h"

#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Couleurs.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orv {

TSXCustomGroupBox::TSXCustomGroupBox(QWidget* AParent)
    : QWidget(AParent), FArrondi(this), FTransmetteurActivation(this),
      FCouleurTitreInactif(JeuxCouleursGris().CouleurMoyen1)
{
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    setFont(police);
    FArrondi.CouleurBordure().SetCouleurActive(JeuxCouleursGris().CouleurMoyen1);
    FArrondi.CouleurBordure().SetCouleurInactive(JeuxCouleursGris().CouleurMoyen1);
    FArrondi.SetRayonCourbure(8);
    FArrondi.SetCoinsArrondis(CoinsArrondisParDefaut);
    FArrondi.SetParentRayonCourbure(true);
    FArrondi.SetParentCoinsArrondis(true);
    FArrondi.SetBordure(true);
    FArrondi.SetLargeurBordure(1);
    AjusterMarges();
}

void TSXCustomGroupBox::SetSurActivationB(TEvenementNotification AEvenement)
{
    FTransmetteurActivation.SetSurActivationB(std::move(AEvenement));
}

void TSXCustomGroupBox::MAJActivationDesDescandants(bool AActivation)
{
    FTransmetteurActivation.MAJActivationDesDescandants(AActivation);
}

void TSXCustomGroupBox::SetCaption(const QString& ACaption)
{
    if (ACaption == FCaption)
        return;
    FCaption = ACaption;
    update();
}

void TSXCustomGroupBox::SetBorderWidth(int AValeur)
{
    // With a frame 1 wide and a radius of 8, 8 * 0.3 = 2.4 rounds to 2, so the minimum is 3 and a
    // request for 0 stores 3.
    const int minimum = FArrondi.LargeurBordure() + int(std::nearbyint(FArrondi.RayonCourbure() * 0.3));
    const int largeur = std::max(AValeur, minimum);
    if (largeur == FBorderWidth)
        return;
    FBorderWidth = largeur;
    AjusterMarges();
    update();
}

void TSXCustomGroupBox::SetCouleurTitreInactif(int32_t ACouleur)
{
    if (ACouleur == FCouleurTitreInactif)
        return;
    FCouleurTitreInactif = ACouleur;
    // This colour shows only while the box is disabled, so an enabled box needs no repaint.
    if (!isEnabled())
        update();
}

void TSXCustomGroupBox::SetCouleurPolice(int32_t ACouleur)
{
    if (ACouleur == FCouleurPolice)
        return;
    FCouleurPolice = ACouleur;
    update();
}

int32_t TSXCustomGroupBox::CouleurTitre() const
{
    return isEnabled() ? FCouleurPolice : FCouleurTitreInactif;
}

int TSXCustomGroupBox::HauteurTitre() const
{
    return fontMetrics().height();
}

QRect TSXCustomGroupBox::RectangleCadre() const
{
    // A font height of 14 puts the frame's top at 14 / 2 + 3 = 10. A box shorter than that gets a
    // height of 0, not a negative one.
    const int haut = HauteurTitre() / 2 + 3;
    return QRect(0, haut, width(), std::max(0, height() - haut));
}

void TSXCustomGroupBox::AjusterMarges()
{
    // The title line lies outside the client area, whatever the caption.
    setContentsMargins(FBorderWidth, HauteurTitre() + FBorderWidth, FBorderWidth, FBorderWidth);
}

bool TSXCustomGroupBox::event(QEvent* AEvenement)
{
    if (AEvenement->type() == QEvent::ParentChange)
        FArrondi.SuivreParent();
    return QWidget::event(AEvenement);
}

void TSXCustomGroupBox::changeEvent(QEvent* AEvenement)
{
    QWidget::changeEvent(AEvenement);
    switch (AEvenement->type()) {
    case QEvent::EnabledChange:
        update();
        // With GestionActivation off the box still repaints in its new state but leaves the
        // transmitter alone.
        if (FGestionActivation)
            FTransmetteurActivation.MAJActivationDesDescandants(isEnabled());
        break;
    case QEvent::FontChange:
        AjusterMarges();
        break;
    default:
        break;
    }
}

void TSXCustomGroupBox::resizeEvent(QResizeEvent* AEvenement)
{
    FArrondi.SetMAJRegion(true);
    QWidget::resizeEvent(AEvenement);
}

void TSXCustomGroupBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor fond = palette().color(QPalette::Window);
    const int h = HauteurTitre();
    p.fillRect(QRect(0, 0, width(), h + FBorderWidth), fond);
    // The frame: the rounded outline less itself shrunk by the frame's width.
    const QRegion contour = TSXCustomArrondi::CalculerRegion(RectangleCadre(), FArrondi.CoinsArrondis(), FArrondi.RayonCourbure());
    const int l = FArrondi.LargeurBordure();
    if (FArrondi.Bordure() && l > 0 && !contour.isEmpty()) {
        // Each shifted copy loses l pixels on one side, so the intersection keeps what lies at
        // least l inside the edge in all four directions. With l = 1 the difference is a ring one
        // pixel wide.
        const QRegion interieur = contour & contour.translated(l, 0) & contour.translated(-l, 0) &
                                  contour.translated(0, l) & contour.translated(0, -l);
        p.save();
        // The fill covers the whole box and the clip cuts it to the ring. restore() must lift the
        // clip before the caption is drawn, or the text would be cut to the ring as well.
        p.setClipRegion(contour - interieur);
        p.fillRect(rect(), QColorDeCouleur(FArrondi.CouleurBordure().GetCouleur(isEnabled())));
        p.restore();
    }
    if (FCaption.isEmpty())
        return;
    const int largeur = fontMetrics().horizontalAdvance(FCaption);
    const QRect texte = layoutDirection() == Qt::RightToLeft ? QRect(width() - largeur, 0, largeur, h)
                                                             : QRect(0, 0, largeur, h);
    // Clears the stretch of the frame's top that runs behind the caption: at a font height of 14
    // it lies at row 10, within the caption's rows 0 to 13.
    p.fillRect(texte, fond);
    p.setPen(QColorDeCouleur(CouleurTitre()));
    p.drawText(texte, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, FCaption);
}

} // namespace orv
