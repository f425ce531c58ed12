/*
 * Tries the sides of the sheet in a fixed order and answers the first that fits, or the present
 * corner when none does.
 */
#include "grid/legende/PlacementLegende.h"

namespace orv {

QPoint PlacerLegende(const QRect& ALegende, const QRect& AFiche, const QRect& AEcran, bool AForcer)
{
    const QPoint reste = ALegende.topLeft();
    if (!AForcer && !ALegende.intersects(AFiche))
        return reste;
    // Nothing can fit in an empty screen rectangle.
    if (AEcran.isEmpty())
        return reste;
    const int w = ALegende.width(), h = ALegende.height();
    // Edges as the screen counts them: right and bottom are past the last pixel.
    const int droite = AEcran.x() + AEcran.width(), bas = AEcran.y() + AEcran.height();
    // Summed from the sizes because QRect::right() is one less: x 0 and width 300 give 300, not
    // 299.
    const int ficheDroite = AFiche.x() + AFiche.width(), ficheBas = AFiche.y() + AFiche.height();
    if (AFiche.x() - w >= AEcran.x())
        return {AFiche.x() - w, AFiche.y()};
    // Touching the edge still fits: 440 + 360 = 800 on a screen 800 high.
    if (ficheBas + h <= bas)
        return {AFiche.x(), ficheBas};
    if (AFiche.y() - h >= AEcran.y())
        return {AFiche.x(), AFiche.y() - h};
    if (ficheDroite + w <= droite)
        return {ficheDroite, AFiche.y()};
    return reste;
}

} // namespace orv
