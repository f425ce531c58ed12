#pragma once
// The skinned scroll box: a scrolled area in the lightest colour of the skin's colour set.

#include "controls/boutons/ControleSkinPack.h"

#include <QScrollArea>

namespace orv {

class TSXbsSkinScrollBox : public TControleSkinPack<QScrollArea>
{
public:
    explicit TSXbsSkinScrollBox(QWidget* AParent = nullptr);

protected:
    void ChangeSkinData() override;
};

} // namespace orv
