/*
 * Splits stored colours into Qt's channels, resolving system colours, which are negative, first.
 */
#include "printing/plateforme/CouleursImpression.h"

namespace orv {

TColor CouleurRGBImp(TColor ACouleur)
{
    return ACouleur < 0 ? ColorToRGB(ACouleur) : ACouleur;
}

QColor QColorImp(TColor ACouleur)
{
    // Tested first: 0x1FFFFFFF is positive and its low three bytes would read as opaque white.
    if (ACouleur == clNone)
        return QColor(Qt::transparent);
    // Red is the low byte: clBlue, 0x00FF0000, gives (0, 0, 255).
    const uint32_t c = static_cast<uint32_t>(CouleurRGBImp(ACouleur));
    return QColor(int(c & 0xFFu), int((c >> 8) & 0xFFu), int((c >> 16) & 0xFFu));
}

} // namespace orv
