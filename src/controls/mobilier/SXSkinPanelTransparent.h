#pragma once
// The skinned panel that shows its parent's background under itself, so that a panel holding
// controls does not stand out of a picture or a gradient behind it.

#include "controls/mobilier/SXSkinPanel.h"

namespace orv {

class TSXSkinPanelTransparent : public TSXSkinPanel
{
public:
    explicit TSXSkinPanelTransparent(QWidget* AParent = nullptr);

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool AValeur);

protected:
    void paintEvent(QPaintEvent* AEvenement) override;

private:
    bool FTransparent = true;
};

} // namespace orv
