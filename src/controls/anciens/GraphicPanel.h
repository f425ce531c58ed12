#pragma once
// A panel its owner draws on: after the panel painted itself, OnPaint receives the painter.

#include "controls/anciens/OzMPanel.h"

#include <functional>

class QPainter;

namespace orv {

class TGraphicPanel : public TOzMPanel
{
public:
    using TSurPaint = std::function<void(TGraphicPanel& ASender, QPainter& ACanvas)>;

    explicit TGraphicPanel(QWidget* AParent = nullptr);

    TSurPaint OnPaint;

protected:
    // The owner's drawing, after the panel's own.
    virtual void Paint(QPainter& ACanvas);
    void paintEvent(QPaintEvent* AEvenement) override;
};

} // namespace orv
