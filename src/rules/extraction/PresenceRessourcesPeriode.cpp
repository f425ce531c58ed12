#include "rules/extraction/PresenceRessourcesPeriode.h"

#include "platform/rtl/RefusCumules.h"
#include "rules/extraction/ContexteExtraction.h"
#include "rules/extraction/EcransExtraction.h"

#include "business/services/EnveloppesCours.h"
#include "platform/rtl/Statut.h"

#include <QStringList>

namespace orv {

TStatut RendreRessourcesPresentesSurTouteLaPeriode(const TContexteExtraction& AContexte)
{
    IEcransExtraction& ecrans = AContexte.Ecrans;
    const std::vector<uint32_t> cours = ecrans.CoursFiche();
    // Every week asked, the resource kept on those it can follow only.
    TypeParamModifDomaineRessource ordre;
    ordre.Initialiser();
    ordre.DRCAAjouter = DomainePlein;
    ordre.AffecterPartiellement = true;
    QStringList raisons; // distinct, in the order met
    for (uint32_t ressource : ecrans.RessourcesSelectionneesFiche()) {
        uint32_t modifies = 0; // the count is not told: the reasons are
        const TStatut s = ModifierDomaineRessourceTableauViaService(AContexte.Base, ressource, cours, ordre, modifies);
        if (!s)
            for (const QString& r : s.Message().split(QStringLiteral("\r\n")))
                AjouterRaisonDistincte(raisons, r);
    }
    ecrans.ActualiserDomainesFiche();
    ecrans.ActualiserAffichageCourant();
    ecrans.AfficherFicheCours();
    return raisons.isEmpty() ? TStatut::Succes() : TStatut::Echec(raisons.join(QStringLiteral("\r\n")));
}

} // namespace orv
