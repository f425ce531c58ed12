/*
 * Lets the base panel paint first, then opens a painter on the widget for OnPaint, if set.
 */
#include "controls/anciens/GraphicPanel.h"

#include <QPainter>

namespace orv {

TGraphicPanel::TGraphicPanel(QWidget* AParent) : TOzMPanel(AParent) {}

void TGraphicPanel::Paint(QPainter& ACanvas)
{
    if (OnPaint)
        OnPaint(*this, ACanvas);
}

void TGraphicPanel::paintEvent(QPaintEvent* AEvenement)
{
    TOzMPanel::paintEvent(AEvenement);
    QPainter p(this);
    Paint(p);
}

} // namespace orv
