/*
 * Draws the bevel ring by ring on a shrinking copy of the rectangle, then insets the caller's own
 * rectangle so that it can paint inside.
 */
#include "controls/anciens/internal/Cadre3D.h"

#include <QPainter>

namespace orv::detail {

void DessinerCadre3D(QPainter& APeintre, QRect& ARect, const QColor& AHautGauche, const QColor& ABasDroite, int ALargeur)
{
    QRect r = ARect;
    for (int i = 0; i < ALargeur && r.width() > 0 && r.height() > 0; ++i) {
        const int g = r.left(), h = r.top(), d = r.right(), b = r.bottom();
        APeintre.setPen(AHautGauche);
        APeintre.drawLine(g, b, g, h);
        APeintre.drawLine(g, h, d, h);
        // The second colour is drawn last and takes the top-right and bottom-left corner pixels.
        APeintre.setPen(ABasDroite);
        APeintre.drawLine(d, h, d, b);
        APeintre.drawLine(d, b, g, b);
        r.adjust(1, 1, -1, -1);
    }
    ARect.adjust(ALargeur, ALargeur, -ALargeur, -ALargeur);
}

} // namespace orv::detail
