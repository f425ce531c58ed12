#pragma once
// The skinned radio button the screens place: its background and dot colours and its
// font come from the skin data its link reaches (at the latest at its first paint).

#include "controls/cases/SXCustomRadioButton.h"
#include "controls/skin/Skinnable.h"

namespace orv {

class TSXbsSkinData;

class TSXSkinRadioButton : public TSXCustomRadioButton, public TSkinnableParLien
{
public:
    explicit TSXSkinRadioButton(QWidget* AParent = nullptr);
    ~TSXSkinRadioButton() override;

    TSXCustomSkinnable& SXSkinInformations() override { return FSXSkinnable; }
    const TSXCustomSkinnable& SXSkinInformations() const override { return FSXSkinnable; }

protected:
    bool event(QEvent* AEvent) override;

private:
    void AppliquerSkin(TSXbsSkinData* ASkinData);

    TSXCustomSkinnable FSXSkinnable;
};

} // namespace orv
