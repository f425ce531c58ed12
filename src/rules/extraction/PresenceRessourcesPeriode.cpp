#include "rules/extraction/PresenceRessourcesPeriode.h"

#include "rules/extraction/ContexteExtraction.h"
#include "rules/extraction/EcransExtraction.h"

#include "business/services/EnveloppesCours.h"

namespace orv {

void RendreRessourcesPresentesSurTouteLaPeriode(const TContexteExtraction& AContexte)
{
    IEcransExtraction& ecrans = AContexte.Ecrans;
    const std::vector<uint32_t> cours = ecrans.CoursFiche();
    // Every week asked, the resource kept on those it can follow only.
    TypeParamModifDomaineRessource ordre;
    ordre.Initialiser();
    ordre.DRCAAjouter = DomainePlein;
    ordre.AffecterPartiellement = true;
    for (uint32_t ressource : ecrans.RessourcesSelectionneesFiche())
        (void)ModifierDomaineRessourceTableauViaService(ressource, cours, ordre);
    ecrans.ActualiserDomainesFiche();
    ecrans.ActualiserAffichageCourant();
    ecrans.AfficherFicheCours();
}

} // namespace orv
