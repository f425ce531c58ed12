/*
 * Colours a frame's background from its skin data and fires the handlers it was created with.
 * Construction applies the skin first and then calls OnCreate; later paints and parent changes let
 * FSXSkinnable initialise if it still has to. Each handler is optional and is tested before the
 * call.
 */
#include "controls/formes/SXSkinFrame.h"

#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"

#include <QEvent>

namespace orv {

TSXSkinFrame::TSXSkinFrame(QWidget* AParent, TSXbsSkinData* ASkinData, TEvenementsFrame AEvenements)
    : TSXFrame(AParent), FSXSkinnable(this), FEvenements(std::move(AEvenements))
{
    setAutoFillBackground(true);
    FSXSkinnable.SetOnInitialiseSkinData([this](TSXbsSkinData* ASkin) { AppliquerSkinFrame(ASkin); });
    // Given skin data wins; otherwise a frame with a parent tries to initialise at once, and one
    // without waits for a ParentChange or Paint event.
    if (ASkinData)
        FSXSkinnable.SetSXSkinData(ASkinData);
    else if (AParent)
        FSXSkinnable.InitSiNecessaire();
    if (FEvenements.OnCreate)
        FEvenements.OnCreate();
}

TSXSkinFrame::~TSXSkinFrame()
{
    // The handlers are still alive here, but the parts of any derived class are already destroyed.
    if (FEvenements.OnDestroy)
        FEvenements.OnDestroy();
}

void TSXSkinFrame::Loaded()
{
    if (FEvenements.OnLoaded)
        FEvenements.OnLoaded();
}

void TSXSkinFrame::AppliquerSkinFrame(TSXbsSkinData* ASkinData)
{
    if (ASkinData) {
        QPalette p = palette();
        p.setColor(QPalette::Window, QColorDeCouleur(ASkinData->SkinJeuxCouleurs().CouleurLight));
        setPalette(p);
    }
    // Called even when the skin data is null, so a handler must test its argument.
    if (FEvenements.OnPostInitSkinData)
        FEvenements.OnPostInitSkinData(ASkinData);
}

bool TSXSkinFrame::event(QEvent* AEvent)
{
    const bool r = TSXFrame::event(AEvent);
    switch (AEvent->type()) {
    case QEvent::ParentChange:
    case QEvent::Paint:
        FSXSkinnable.InitSiNecessaire();
        break;
    case QEvent::Show:
    case QEvent::Hide:
        if (FEvenements.OnShowingChanged)
            FEvenements.OnShowingChanged();
        break;
    default:
        break;
    }
    return r;
}

} // namespace orv
