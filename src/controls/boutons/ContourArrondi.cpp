/*
 * Clips a control to a rounded mask computed from its present size, so the mask has to be applied
 * again after a resize.
 */
#include "controls/boutons/ContourArrondi.h"

#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <QWidget>

namespace orv {

void AppliquerContourArrondi(QWidget& AControle, bool AAvecEnregistrement)
{
    if (!AAvecEnregistrement) {
        AControle.clearMask();
        return;
    }
    QPainterPath chemin;
    chemin.addRoundedRect(QRectF(0, 0, AControle.width() + 1, AControle.height() + 1), 2.5, 2.5);
    AControle.setMask(QRegion(chemin.toFillPolygon().toPolygon()));
}

} // namespace orv
