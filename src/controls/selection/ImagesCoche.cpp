/*
 * Draws the tick once per colour, on first request, and returns references to function-local
 * statics that live until the program ends.
 */
#include "controls/selection/ImagesCoche.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace orv {

namespace {

QImage DessinerImageCoche(const QColor& ACouleur)
{
    QImage image(13, 13, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels; clearing them keeps the background transparent around
    // the tick.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPen stylo(ACouleur, 2.2);
    stylo.setCapStyle(Qt::RoundCap);
    stylo.setJoinStyle(Qt::RoundJoin);
    p.setPen(stylo);
    QPainterPath trace;
    // A short stroke down to the right, then a longer one up, kept inside the 13 x 13 picture.
    trace.moveTo(2.5, 6.5);
    trace.lineTo(5.5, 10.0);
    trace.lineTo(10.5, 2.5);
    p.drawPath(trace);
    return image;
}

} // namespace

// Made on first use and never changed: pictures shared read-only by every list.
const QImage& ImageCocheVerte()
{
    static const QImage image = DessinerImageCoche(QColor(0, 150, 40));
    return image;
}

const QImage& ImageCocheGrise()
{
    static const QImage image = DessinerImageCoche(QColor(150, 150, 150));
    return image;
}

} // namespace orv
