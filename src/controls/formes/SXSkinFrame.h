#pragma once
// The skinned frame, base of the screens embedded in the main window and of the content of
// dialogs: its background takes the lightest colour of its skin data's colour set, and it
// offers five events around its life. Skin data given at creation is applied before OnCreate.

#include "controls/formes/SXFrame.h"
#include "controls/skin/Skinnable.h"

#include <functional>

namespace orv {

class TSXbsSkinData;

using TFrameEvent = std::function<void()>;

// The handlers a frame is created with (OnCreate fires inside the constructor).
struct TEvenementsFrame
{
    TFrameEvent OnCreate;
    TFrameEvent OnDestroy;
    TFrameEvent OnLoaded;
    TFrameEvent OnShowingChanged;
    // With the skin data just applied.
    std::function<void(TSXbsSkinData*)> OnPostInitSkinData;
};

class TSXSkinFrame : public TSXFrame, public TSkinnableParLien
{
public:
    explicit TSXSkinFrame(QWidget* AParent = nullptr, TSXbsSkinData* ASkinData = nullptr,
                          TEvenementsFrame AEvenements = {});
    ~TSXSkinFrame() override;

    TSXCustomSkinnable& SXSkinInformations() override { return FSXSkinnable; }
    const TSXCustomSkinnable& SXSkinInformations() const override { return FSXSkinnable; }
    TEvenementsFrame& Evenements() { return FEvenements; }

    // Called by the builder of the frame once its content is in place: fires OnLoaded.
    void Loaded();

protected:
    bool event(QEvent* AEvent) override;

private:
    void AppliquerSkinFrame(TSXbsSkinData* ASkinData);

    TSXCustomSkinnable FSXSkinnable;
    TEvenementsFrame FEvenements;
};

} // namespace orv
