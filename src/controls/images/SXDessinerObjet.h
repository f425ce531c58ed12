#pragma once
// Painting shared by the controls: what lies under a control, gradients and hatching. None of
// these raises: system colours are resolved through the palette, a gradient of fewer than two
// colours draws nothing, hatching is clipped to the picture.

#include <QList>

#include <cstdint>

class QImage;
class QPainter;
class QRect;
class QWidget;

namespace orv {

class TSXDessinerObjet
{
public:
    // Paints the parent's background under the control (its whole painting too when APaint),
    // with the control's top-left corner at the painter's origin. Nothing without a parent.
    static void DoTrans(QPainter& APeintre, const QWidget& AControle, bool APaint);
    // Bands from one colour to the next over the rectangle's width (AHorizontal) or height; the
    // vertices start at the painter's origin, so callers pass rectangles at the origin.
    static void DrawGradient(QPainter& APeintre, const QRect& ARect, const QList<int32_t>& ACouleurs, bool AHorizontal);
    // Diagonal stripes: on each row the first (row + 1) mod (spacing + 1) pixels are filled, then
    // runs of AEpaisseur pixels left empty alternate with runs of AEspacement pixels filled.
    static void DessinerHachures(QImage& ABitmap, const QRect& ARect, int AEspacement, int AEpaisseur, int32_t ACouleur);
};

} // namespace orv
