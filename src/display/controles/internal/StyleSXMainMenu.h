#pragma once
// The style through which the main menu measures and paints its bar and its drop-downs, reading
// the menu's colours, sizes and fonts at each call.

#include <QProxyStyle>

class QAction;
class QMenu;
class QStyleOptionMenuItem;

namespace orv {

class TSXMainMenu;

class TStyleSXMainMenu : public QProxyStyle
{
public:
    explicit TStyleSXMainMenu(const TSXMainMenu& AMenu);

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

    // The item of the bar or of the drop-down an option stands for: the one under the option's
    // rectangle when it is laid out, else the first whose text is the option's.
    static QAction* ActionDeLOption(const QStyleOption& AOption, const QWidget* AWidget, bool AParPosition);

private:
    // The background of a drop-down's strip: the bar, then the plain colour or the slice of the
    // gradient that spans the whole drop-down.
    void PeindreFond(QPainter& APainter, const QRect& ARect, const QWidget* AWidget, int ABarre, bool AL2R) const;
    void PeindreItem(const QAction& AAction, const QStyleOptionMenuItem& AOption, QPainter& APainter,
                     const QWidget* AWidget, bool ADeroulant) const;

    const TSXMainMenu& FMenu;
};

} // namespace orv
