#pragma once
// The engines of the settings and preferences windows: menu engines whose refresh first gives
// the window back the forms' skin data, and which the modal form marks while it shows a page
// that must be redrawn. The preferences engine differs only by the interface it is registered
// under.

#include "display/moteur/MoteurAffichageMenu.h"

namespace orv {

class TMoteurAffichageParametre : public TMoteurAffichageMenu, public virtual IMoteurAffichageParametre
{
public:
    ORV_INTERFACES(TMoteurAffichageMenu, IMoteurAffichageParametre)
    using TMoteurAffichageMenu::TMoteurAffichageMenu;

    bool GetAffichageDoitEtreRaffrechis() override { return FAffichageDoitEtreRaffrechis; }
    void SetAffichageDoitEtreRaffrechis(bool AValeur) override { FAffichageDoitEtreRaffrechis = AValeur; }
    void Rafraichir() override;

private:
    bool FAffichageDoitEtreRaffrechis = false;
};

class TMoteurAffichageParametresPref : public TMoteurAffichageParametre, public virtual IMoteurAffichageParametresPref
{
public:
    ORV_INTERFACES(TMoteurAffichageParametre, IMoteurAffichageParametresPref)
    using TMoteurAffichageParametre::TMoteurAffichageParametre;
};

} // namespace orv
