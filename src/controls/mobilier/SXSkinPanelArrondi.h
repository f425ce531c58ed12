#pragma once
// The rounded panel in the skin's colours: the lightest colour inside, the dark one for its
// frame in both states. A panel without skin data of its own takes its ancestor's when it is
// first shown or painted (Qt sends no background-erase message), once: a later paint leaves
// colours set since then alone.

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
    // The link is the panel's own for its whole life: writing another one changes nothing.
    void SetSXSkinInformations(const TSXCustomSkinnable* /*ALien*/) {}
    // Applies the skin's colours (the link's initialisation event).
    void SurInitialisationSkinData(TSXbsSkinData* ASkinData);

protected:
    bool event(QEvent* AEvenement) override;

private:
    TSXCustomSkinnable FSXSkinnable;
};

} // namespace orv
