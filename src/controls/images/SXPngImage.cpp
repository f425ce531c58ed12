/*
 * Flattens a picture onto a plain background; the fill comes first because the painter blends the
 * picture with what is already there.
 */
#include "controls/images/SXPngImage.h"

#include "controls/socle/Couleurs.h"

#include <QImage>
#include <QPainter>

namespace orv {

void TSXPngImage::InitTransparentBitmap(const QImage& APng, QImage& ABitmap, int32_t ACouleurTransparente)
{
    ABitmap = QImage(APng.size(), QImage::Format_RGB32);
    ABitmap.fill(QColorDeCouleur(ACouleurTransparente));
    if (APng.isNull())
        return;
    QPainter p(&ABitmap);
    p.drawImage(0, 0, APng);
}

} // namespace orv
