#pragma once
// The skinned scroll bar: the usual bar while enabled, the skin's disabled picture (or its
// normal picture when the skin has none) while disabled.

#include "controls/boutons/ControleSkinPack.h"

#include <QPoint>
#include <QRect>
#include <QScrollBar>

namespace orv {

class TSXbsSkinScrollBar : public TControleSkinPack<QScrollBar>
{
public:
    explicit TSXbsSkinScrollBar(Qt::Orientation AOrientation = Qt::Horizontal, QWidget* AParent = nullptr);

    QRect DisabledSkinRect;
    QPoint DisabledLTPoint, DisabledRTPoint, DisabledLBPoint, DisabledRBPoint;

protected:
    void LireEnregistrement(const TEnregistrementSkin& AEnregistrement) override;
    void ChangeSkinData() override;
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
};

} // namespace orv
