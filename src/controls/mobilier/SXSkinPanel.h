#pragma once
// The plain skinned panel of the screens and compound controls: a bevelled panel that takes the
// lightest colour of its skin, passes its enabled state down to its controls only when asked
// (GestionActivation), and tells its owner before and after each resize, after each paint and
// when it is shown or hidden.

#include "controls/anciens/OzMPanel.h"
#include "controls/formes/SXTransmetteurActivation.h"
#include "controls/skin/Skinnable.h"

#include <functional>

namespace orv {

class TSXbsSkinData;

class TSXCustomSkinPanel : public TOzMCustomPanel, public ITransmetteurActivable, public TSkinnableParLien
{
public:
    // After the skin colours are applied; the sender is the skin data.
    using TSurSkinData = std::function<void(TSXbsSkinData* ASkinData)>;
    using TSurPanel = std::function<void(TSXCustomSkinPanel& ASender)>;

    explicit TSXCustomSkinPanel(QWidget* AParent = nullptr);

    TSXCustomSkinnable& SXSkinInformations() override { return FSXSkinnable; }
    const TSXCustomSkinnable& SXSkinInformations() const override { return FSXSkinnable; }

    TEvenementNotification GetSurActivationB() const override { return FTransmetteurActivation.GetSurActivationB(); }
    void SetSurActivationB(TEvenementNotification AEvenement) override;
    void MAJActivationDesDescandants(bool AActivation) override;

    bool GestionActivation() const { return FGestionActivation; }
    void SetGestionActivation(bool AValeur) { FGestionActivation = AValeur; }

    TSurSkinData OnPostInitSkinData;
    TSurPanel OnPaint;
    TSurPanel OnShowingChanged;

protected:
    virtual void InitialiserSkin(TSXbsSkinData* ASkinData);

    bool event(QEvent* AEvenement) override;
    void changeEvent(QEvent* AEvenement) override;
    void paintEvent(QPaintEvent* AEvenement) override;

private:
    TSXCustomSkinnable FSXSkinnable;
    TSXTransmetteurActivation FTransmetteurActivation;
    bool FGestionActivation = false;
};

class TSXSkinPanel : public TSXCustomSkinPanel
{
public:
    using TSXCustomSkinPanel::TSXCustomSkinPanel;
};

} // namespace orv
