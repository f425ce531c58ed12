#pragma once
// The style through which a pop-up menu of the program draws and measures its items, reading
// the menu's colours and fonts.

#include <QProxyStyle>

namespace orv {

class TSXPopupMenu;

class TStyleSXPopupMenu : public QProxyStyle
{
public:
    explicit TStyleSXPopupMenu(TSXPopupMenu& AMenu);

    void drawControl(ControlElement AElement, const QStyleOption* AOption, QPainter* APainter,
                     const QWidget* AWidget = nullptr) const override;
    void drawPrimitive(PrimitiveElement AElement, const QStyleOption* AOption, QPainter* APainter,
                       const QWidget* AWidget = nullptr) const override;
    QSize sizeFromContents(ContentsType AType, const QStyleOption* AOption, const QSize& ATaille,
                           const QWidget* AWidget = nullptr) const override;
    int pixelMetric(PixelMetric AMetric, const QStyleOption* AOption = nullptr,
                    const QWidget* AWidget = nullptr) const override;
    int styleHint(StyleHint AHint, const QStyleOption* AOption = nullptr, const QWidget* AWidget = nullptr,
                  QStyleHintReturn* ARetour = nullptr) const override;

private:
    // The background of the items: the gradient, or the plain colour with the bar.
    void DessinerFond(QPainter& APainter, const QRect& ARect, bool AL2R, int ABarre) const;
    void DessinerItem(const QStyleOption* AOption, QPainter& APainter, const QWidget* AWidget) const;

    TSXPopupMenu& FMenu;
};

} // namespace orv
