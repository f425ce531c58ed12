/*
 * Resets the skin data of the bar's window, then sets it from the skin service when there is one.
 */
#include "display/moteur/MoteurAffichageParametre.h"

#include "controls/skin/IGestionSkin.h"
#include "controls/skin/Skinnable.h"
#include "display/barres/SXControleCollectionAffichage.h"

namespace orv {

void TMoteurAffichageParametre::Rafraichir()
{
    if (TSXControleCollectionAffichage* groupes = ControleGroupesDeTravail())
        if (auto* fenetre = dynamic_cast<ISkinnable*>(groupes->window())) {
            fenetre->ResetSkinData(true);
            if (IPtr<IGestionSkin> gestion = DonnerGestionSkin())
                fenetre->SetSXSkinData(gestion->GetSkinData(1));
        }
    // Runs last, so the bar is redrawn with the new skin data.
    TMoteurAffichage::Rafraichir();
}

} // namespace orv
