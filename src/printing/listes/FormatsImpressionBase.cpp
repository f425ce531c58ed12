/*
 * Gathers what the print-format operations need from an open base. The table pointer is taken
 * once, while the service and the user are fetched again at each call, through lambdas that hold
 * the base by reference.
 */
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
    // The user the base was opened for: the one its tables record as connected.
    contexte.UtilisateurConnecte = [&ABase](uint8_t& AGenre, uint32_t& AIdent) {
        IGestionUtilisateurConnecte* utilisateur = ABase.InfosUtilisateurConnecte();
        // No connected user gives 0 and 0, hence «UTILISATEURS\00_00000000.imp».
        AGenre = utilisateur ? utilisateur->GetGenre() : 0;
        AIdent = utilisateur ? utilisateur->GetIdent() : 0;
    };
    return contexte;
}

} // namespace orv
