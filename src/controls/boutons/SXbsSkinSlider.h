#pragma once
// The skinned slider: the skin link, height 17, a background that follows the colour set.

#include "controls/boutons/ControleSkinPack.h"

#include <QSlider>

namespace orv {

class TSXbsSkinSlider : public TControleSkinPack<QSlider>
{
public:
    explicit TSXbsSkinSlider(QWidget* AParent = nullptr);

protected:
    void ChangeSkinData() override;
};

} // namespace orv
