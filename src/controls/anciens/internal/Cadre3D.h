#pragma once
// The three-dimensional frame of the bevelled control set: concentric one-pixel rectangles, top and
// left edges in one colour, bottom and right edges in the other.

#include <QColor>
#include <QRect>

class QPainter;

namespace orv::detail {

// Draws ALargeur rings inside ARect and shrinks ARect by ALargeur on each side.
void DessinerCadre3D(QPainter& APeintre, QRect& ARect, const QColor& AHautGauche, const QColor& ABasDroite, int ALargeur);

} // namespace orv::detail
