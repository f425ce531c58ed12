#pragma once
// The rounded panel in the skin's colours: the lightest colour inside, the dark one for its
// frame in both states.

#include "controls/formes/SXPanelArrondi.h"
#include "controls/skin/Skinnable.h"

namespace orv {

class TSXbsSkinData;

class TSXSkinPanelArrondi : public TSXCustomPanelArrondi, public TSkinnableParLien
{
public:
    explicit TSXSkinPanelArrondi(QWidget* AParent = nullptr);

    TSXCustomSkinnable& SXSkinInformations() override { return FSXSkinnable; }
    const TSXCustomSkinnable& SXSkinInformations() const override { return FSXSkinnable; }

protected:
    bool event(QEvent* AEvenement) override;

private:
    void InitialiserSkin(TSXbsSkinData* ASkinData);

    TSXCustomSkinnable FSXSkinnable;
};

} // namespace orv
