#pragma once
// The skinned group box: its frame takes the skin's mid colour and its caption the skin's
// group-box font, merged part by part into its own.

#include "controls/mobilier/SXGroupBox.h"
#include "controls/skin/Skinnable.h"

namespace orv {

class TSXbsSkinData;

class TSXSkinGroupBox : public TSXCustomGroupBox, public TSkinnableParLien
{
public:
    explicit TSXSkinGroupBox(QWidget* AParent = nullptr);

    TSXCustomSkinnable& SXSkinInformations() override { return FSXSkinnable; }
    const TSXCustomSkinnable& SXSkinInformations() const override { return FSXSkinnable; }

protected:
    bool event(QEvent* AEvenement) override;

private:
    void InitialiserSkin(TSXbsSkinData* ASkinData);

    TSXCustomSkinnable FSXSkinnable;
};

} // namespace orv
