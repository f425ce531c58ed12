/*
 * Paints through the caller's QPainter, translating flag bits and integer colours into Qt's own
 * values. Text drawing restores the painter's state, so its clip, font and pen do not reach the
 * caller's next operation.
 */
#include "controls/socle/Canevas.h"

#include "controls/socle/Couleurs.h"
#include "controls/socle/LigneTexteMemorisee.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>

namespace orv {

TCanevas::TCanevas(QPainter& APeintre) : Police(APeintre.font()), FPeintre(APeintre) {}

void TCanevas::RemplirRectangle(const QRect& ARect)
{
    FPeintre.fillRect(ARect, QColorDeCouleur(CouleurPinceau));
}

void TCanevas::DessinerTexte(const QRect& ARect, uint32_t AFlags, const QString& ATexte)
{
    int alignement = Qt::AlignLeft;
    // Centre wins over right, and further down word break wins over single line. Flags 0x25 give
    // AlignHCenter, AlignVCenter and TextSingleLine.
    if (AFlags & DT_CENTER)
        alignement = Qt::AlignHCenter;
    else if (AFlags & DT_RIGHT)
        alignement = Qt::AlignRight;
    if (AFlags & DT_VCENTER)
        alignement |= Qt::AlignVCenter;
    else if (AFlags & DT_BOTTOM)
        alignement |= Qt::AlignBottom;
    else
        alignement |= Qt::AlignTop;
    if (AFlags & DT_WORDBREAK)
        alignement |= Qt::TextWordWrap;
    else if (AFlags & DT_SINGLELINE)
        alignement |= Qt::TextSingleLine;
    FPeintre.save();
    // Narrows the clip already set instead of replacing it.
    FPeintre.setClipRect(ARect, Qt::IntersectClip);
    FPeintre.setFont(Police);
    FPeintre.setPen(QColorDeCouleur(CouleurPolice));
    if (!DessinerLigneTexteMemorisee(FPeintre, ARect, alignement, ATexte))
        FPeintre.drawText(ARect, alignement, ATexte);
    FPeintre.restore();
}

void TCanevas::DessinerImage(int AX, int AY, const QImage& AImage)
{
    FPeintre.drawImage(AX, AY, AImage);
}

QFontMetrics TCanevas::Metriques() const
{
    // Measured for the painter's device, so that widths match its resolution.
    return QFontMetrics(Police, FPeintre.device());
}

} // namespace orv
