#pragma once
// The main window's composition: the size classes follow the client panel, and each display's
// separator position is kept in the connected user's settings, under the tab's and the display's
// identifiers joined without a separator (so a language change keeps it). At every layout it
// writes the program-wide layout figures (MetriquesAffichage) that screens size themselves by.
//
// A list whose waiting box was interrupted while the display was being built says so
// (SetConstructionInterrompu): the display is then torn down and a plain panel explains how to
// build it again, which choosing the display again does. The mailing actions of the current
// display come from the factory the mailing screens register (none: no action). At every
// tear-down every kind of list gets back the null list display.

#include "display/composition/SXCompositionAffichage.h"
#include "platform/rtl/Possede.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace orv {

class IActionPublipostage;
class IFabriqueActionsPublipostage;
class TProprietes;

class TCompositionAffichage : public TSXCompositionAffichage
{
public:
    // The connected user's tree of separator positions, nil while no user is connected.
    using TSourcePositionsSeparateur = std::function<TProprietes*()>;

    TCompositionAffichage();
    ~TCompositionAffichage() override;

    void SetPositionsSeparateur(TSourcePositionsSeparateur ASource) { FPositionsSeparateur = std::move(ASource); }
    // The settings path of a display's separator, empty for a display outside a tab.
    static QString CheminSeparateur(const TSXAffichage& AAffichage);

    void ChangeAffichage(TSXAffichage* ANewAffichage, QWidget* AZoneClient) override;
    // Set by a list whose refresh was interrupted during the current change of display.
    void SetConstructionInterrompu(bool AValeur) { FConstructionInterrompu = AValeur; }
    bool ConstructionInterrompu() const { return FConstructionInterrompu; }
    // The panel (a label) that explains an interrupted construction, null otherwise.
    // Out of line: a guarded pointer's conversion needs the complete QWidget.
    QWidget* PanelInterruption() const;

    // The mailing screens' factory (not owned; null: no mailing action).
    void SetFabriquePublipostage(IFabriqueActionsPublipostage* AFabrique) { FFabriquePublipostage = AFabrique; }
    bool PublipostageCourrier() const;
    bool PublipostageEtiquette() const { return PublipostageCourrier(); }
    bool PublipostageSMS() const;
    bool TraitementPublipostageCourrier();
    bool TraitementPublipostageSMS();
    bool TraitementPublipostageEtiquette();

protected:
    uint16_t CalculerIndicesTaille(int ALargeur, int AHauteur) override;
    void LibererAffichage(bool ANouvelAffichage) override;
    void ConstruireAffichage(TSXAffichage& AAffichage, QWidget* AZoneClient) override;
    void NoterRectangleListes(uint16_t AIndices, TRectangle& ARect) override;

private:
    TProprietes* PositionsSeparateur() const;
    void RestaurerSeparateur();
    void SauverSeparateur();
    void LibererPanelInterruption();

    TSourcePositionsSeparateur FPositionsSeparateur;
    bool FConstructionInterrompu = false;
    QPointer<QWidget> FPanelInterruption;
    IFabriqueActionsPublipostage* FFabriquePublipostage = nullptr;
    Possede<IActionPublipostage> FActionPublipostageCourrier;
    Possede<IActionPublipostage> FActionPublipostageSMS;
};

} // namespace orv
