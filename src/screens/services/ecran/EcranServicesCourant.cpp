#include "screens/services/ecran/EcranServicesCourant.h"

#include "screens/services/ecran/FicheAffichageServices.h"

namespace orv {

bool AffichageServicesMontre()
{
    const TFicheAffichageServices* f = TFicheAffichageServices::Instance();
    return f && f->AffichageMontre();
}

bool LignesServicesSelectionnees()
{
    const TFicheAffichageServices* f = TFicheAffichageServices::Instance();
    return f && f->AffichageMontre() && f->LignesSelectionnees();
}

std::vector<uint32_t> CoursDesLignesServicesSelectionnees()
{
    const TFicheAffichageServices* f = TFicheAffichageServices::Instance();
    return f && f->AffichageMontre() ? f->CoursDesLignesSelectionnees() : std::vector<uint32_t>{};
}

void ExtraireTousLesServicesAffiches()
{
    if (TFicheAffichageServices* f = TFicheAffichageServices::Instance())
        f->ExtraireTousLesServices();
}

} // namespace orv
