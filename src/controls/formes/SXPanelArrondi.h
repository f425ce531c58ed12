#pragma once
// The plain rounded panel: a widget masked to its rounded outline, with an optional border
// framed along it; its radius and corners follow its nearest rounded ancestor until set.

#include "controls/formes/SXArrondi.h"

#include <QWidget>

namespace orv {

class TSXCustomPanelArrondi : public QWidget, public IArrondissable
{
public:
    explicit TSXCustomPanelArrondi(QWidget* AParent = nullptr);

    TSXCustomArrondi& Arrondi() override { return FArrondi; }
    const TSXCustomArrondi& Arrondi() const override { return FArrondi; }

protected:
    bool event(QEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    // The background before the outline's border; the plain panel fills its colour.
    virtual void PeindreFond(QPainter& APeintre);

private:
    TSXCustomArrondi FArrondi;
};

} // namespace orv
