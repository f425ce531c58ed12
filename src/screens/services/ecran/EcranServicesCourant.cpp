#include "screens/services/ecran/EcranServicesCourant.h"

#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "screens/services/ecran/FicheAffichageServices.h"

namespace orv {

TFicheAffichageServices* AffichageServicesCourant()
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    const TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    return composition ? dynamic_cast<TFicheAffichageServices*>(composition->AffichageCourant()) : nullptr;
}

bool AffichageServicesMontre()
{
    const TFicheAffichageServices* f = AffichageServicesCourant();
    return f && f->AffichageMontre();
}

bool LignesServicesSelectionnees()
{
    const TFicheAffichageServices* f = AffichageServicesCourant();
    return f && f->AffichageMontre() && f->LignesSelectionnees();
}

std::vector<uint32_t> CoursDesLignesServicesSelectionnees()
{
    const TFicheAffichageServices* f = AffichageServicesCourant();
    return f && f->AffichageMontre() ? f->CoursDesLignesSelectionnees() : std::vector<uint32_t>{};
}

void ExtraireTousLesServicesAffiches()
{
    if (TFicheAffichageServices* f = AffichageServicesCourant())
        f->ExtraireTousLesServices();
}

} // namespace orv
