#include "printing/listes/FormatsImpressionBase.h"

#include "data/acces/ServicesOV.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "services/referentiel/InterfacesReferentiel.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

TContexteFormatsImpression ContexteFormatsImpressionDeBase(TBaseXiOV& ABase)
{
    TContexteFormatsImpression contexte;
    contexte.Table = ABase.XiFormatImpression();
    contexte.Service = [&ABase] { return DonnerServiceOV<IServiceFormatImpression>(ABase.ListeProxies()); };
    contexte.UtilisateurConnecte = [](uint8_t& AGenre, uint32_t& AIdent) {
        const IPtr<IGestionUtilisateurConnecte> utilisateur = DonnerGestionUtilisateurConnecte();
        AGenre = utilisateur ? utilisateur->GetGenre() : 0;
        AIdent = utilisateur ? utilisateur->GetIdent() : 0;
    };
    return contexte;
}

} // namespace orv
