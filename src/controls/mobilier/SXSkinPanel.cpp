/*
 * Ties a bevelled panel to its skin and reports to its owner through callbacks. A paint, or a
 * change of parent outside loading, lets the link initialise; the link calls InitialiserSkin,
 * which sets the colour and then notifies. Enabled changes reach the descendants through the
 * activation transmitter.
 */
#include "controls/mobilier/SXSkinPanel.h"

#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"

#include <QEvent>

namespace orv {

TSXCustomSkinPanel::TSXCustomSkinPanel(QWidget* AParent)
    : TOzMCustomPanel(AParent), FSXSkinnable(this), FTransmetteurActivation(this)
{
    // A disabled skinned panel keeps its own colour.
    SetDisabledColor(QColor());
    FSXSkinnable.SetOnInitialiseSkinData([this](TSXbsSkinData* ASkinData) { InitialiserSkin(ASkinData); });
}

void TSXCustomSkinPanel::SetSurActivationB(TEvenementNotification AEvenement)
{
    FTransmetteurActivation.SetSurActivationB(std::move(AEvenement));
}

void TSXCustomSkinPanel::MAJActivationDesDescandants(bool AActivation)
{
    FTransmetteurActivation.MAJActivationDesDescandants(AActivation);
}

void TSXCustomSkinPanel::InitialiserSkin(TSXbsSkinData* ASkinData)
{
    if (ASkinData)
        SetColor(QColorDeCouleur(ASkinData->SkinJeuxCouleurs().CouleurLight));
    // Called with null skin data too, so a handler must test its argument.
    if (OnPostInitSkinData)
        OnPostInitSkinData(ASkinData);
}

bool TSXCustomSkinPanel::event(QEvent* AEvenement)
{
    switch (AEvenement->type()) {
    case QEvent::Paint:
        FSXSkinnable.InitSiNecessaire();
        break;
    case QEvent::ParentChange:
        // While loading, the skin waits for a later event such as the first paint.
        if (!EnChargement())
            FSXSkinnable.InitSiNecessaire();
        break;
    default:
        break;
    }
    const bool resultat = TOzMCustomPanel::event(AEvenement);
    // Notified after the base class, so the handler finds the event already processed.
    if ((AEvenement->type() == QEvent::Show || AEvenement->type() == QEvent::Hide) && OnShowingChanged)
        OnShowingChanged(*this);
    return resultat;
}

void TSXCustomSkinPanel::changeEvent(QEvent* AEvenement)
{
    // Not the bevelled panel's own pass, which makes every child follow: the children follow
    // only when the panel manages their activation.
    QWidget::changeEvent(AEvenement);
    if (AEvenement->type() != QEvent::EnabledChange)
        return;
    update();
    if (FGestionActivation)
        FTransmetteurActivation.MAJActivationDesDescandants(isEnabled());
}

void TSXCustomSkinPanel::paintEvent(QPaintEvent* AEvenement)
{
    TOzMCustomPanel::paintEvent(AEvenement);
    // After the panel's own painting, so what the owner draws lies on top.
    if (OnPaint)
        OnPaint(*this);
}

} // namespace orv
