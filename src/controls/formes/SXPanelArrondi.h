#pragma once
// The plain rounded panel: a widget masked to its rounded outline, with an optional border
// framed along it; its radius and corners follow its nearest rounded ancestor until set. The
// rounded panel with a caption writes it in its middle and can serve as a button.

#include "controls/formes/SXArrondi.h"

#include <QWidget>

#include <functional>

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

// The caption is written centred on one line, in the panel's font and its palette's window-text
// colour, over the background colour; a press and a release of the left button inside the
// panel fire OnClick.
class TSXPanelArrondi : public TSXCustomPanelArrondi
{
public:
    explicit TSXPanelArrondi(QWidget* AParent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& ACaption);
    std::function<void()> OnClick;

protected:
    void PeindreFond(QPainter& APeintre) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;

private:
    QString FCaption;
    bool FEnfonce = false;
};

} // namespace orv
