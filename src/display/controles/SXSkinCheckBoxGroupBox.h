#pragma once
// The skinned group box with a check box title: the box takes the skin's lightest colour, the
// tick its dark colour, the click and the outline its mid colour, and the title the skin's
// check-box font.

#include "controls/skin/Skinnable.h"
#include "display/controles/SXCheckBoxGroupBox.h"

namespace orv {

class TSXbsSkinData;

class TSXSkinCheckBoxGroupBox : public TSXCustomCheckBoxGroupBox, public TSkinnableParLien
{
public:
    explicit TSXSkinCheckBoxGroupBox(QWidget* AParent = nullptr);

    TSXCustomSkinnable& SXSkinInformations() override { return FSXSkinnable; }
    const TSXCustomSkinnable& SXSkinInformations() const override { return FSXSkinnable; }

protected:
    bool event(QEvent* AEvenement) override;

private:
    void InitialiserSkin(TSXbsSkinData* ASkinData);

    TSXCustomSkinnable FSXSkinnable;
};

} // namespace orv
