#pragma once
// The main window's composition: the size classes follow the client panel, and each display's
// separator position is kept in the connected user's settings, under the tab's and the display's
// identifiers joined without a separator (so a language change keeps it).

#include "display/composition/SXCompositionAffichage.h"

#include <functional>

namespace orv {

class TProprietes;

class TCompositionAffichage : public TSXCompositionAffichage
{
public:
    // The connected user's tree of separator positions, nil while no user is connected.
    using TSourcePositionsSeparateur = std::function<TProprietes*()>;

    void SetPositionsSeparateur(TSourcePositionsSeparateur ASource) { FPositionsSeparateur = std::move(ASource); }
    // The settings path of a display's separator, empty for a display outside a tab.
    static QString CheminSeparateur(const TSXAffichage& AAffichage);

protected:
    uint16_t CalculerIndicesTaille(int ALargeur, int AHauteur) override;
    void LibererAffichage(bool ANouvelAffichage) override;

private:
    TProprietes* PositionsSeparateur() const;
    void RestaurerSeparateur();
    void SauverSeparateur();

    TSourcePositionsSeparateur FPositionsSeparateur;
};

} // namespace orv
