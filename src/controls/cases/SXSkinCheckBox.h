#pragma once
// The skinned check box the screens place: its background, tick and pressed colours and its
// font come from the skin data its link reaches (at the latest at its first paint).

#include "controls/cases/SXCustomCheckBox.h"
#include "controls/skin/Skinnable.h"

namespace orv {

class TSXbsSkinData;

class TSXSkinCheckBox : public TSXCustomCheckBox, public TSkinnableParLien
{
public:
    explicit TSXSkinCheckBox(QWidget* AParent = nullptr);
    ~TSXSkinCheckBox() override;

    TSXCustomSkinnable& SXSkinInformations() override { return FSXSkinnable; }
    const TSXCustomSkinnable& SXSkinInformations() const override { return FSXSkinnable; }

protected:
    bool event(QEvent* AEvent) override;

private:
    void AppliquerSkin(TSXbsSkinData* ASkinData);

    TSXCustomSkinnable FSXSkinnable;
};

} // namespace orv
