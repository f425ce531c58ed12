/*
 * Finds the services screen among the program's displays and answers for it when there is none.
 * The three queries also require the screen to be shown, while the extraction needs only a screen.
 */
#include "screens/services/ecran/EcranServicesCourant.h"

#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "screens/services/ecran/FicheAffichageServices.h"

namespace orv {

TFicheAffichageServices* AffichageServicesCourant()
{
    // The engine, its composition and its current display may each be missing; the cast gives
    // nullptr when the user is on a display of another class.
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    const TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    return composition ? dynamic_cast<TFicheAffichageServices*>(composition->AffichageCourant()) : nullptr;
}

bool AffichageServicesMontre(TFicheAffichageServices* AEcran)
{
    const TFicheAffichageServices* f = AEcran;
    return f && f->AffichageMontre();
}

bool LignesServicesSelectionnees(TFicheAffichageServices* AEcran)
{
    const TFicheAffichageServices* f = AEcran;
    return f && f->AffichageMontre() && f->LignesSelectionnees();
}

std::vector<uint32_t> CoursDesLignesServicesSelectionnees(TFicheAffichageServices* AEcran)
{
    const TFicheAffichageServices* f = AEcran;
    // An empty list stands for no screen, a hidden screen and no course alike.
    return f && f->AffichageMontre() ? f->CoursDesLignesSelectionnees() : std::vector<uint32_t>{};
}

void ExtraireTousLesServicesAffiches(TFicheAffichageServices* AEcran)
{
    if (TFicheAffichageServices* f = AEcran)
        f->ExtraireTousLesServices();
}

} // namespace orv
