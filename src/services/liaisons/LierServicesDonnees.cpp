/*
 * Pairs each service's operation descriptions with the function that binds its parameters, then
 * walks through the pairs to exchange the registered proxies. For each service present in the
 * list, a new proxy takes over the old one's implementation and visibility, is bound to the base's
 * tables, and only then enters the list. The services must therefore have registered themselves
 * beforehand.
 */
#include "services/liaisons/LiaisonsServices.h"

#include "data/proxies/OperationsDeclarees.h"
#include "data/proxies/ProxyAutoServiceInvocable.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

std::vector<TXiClientServeur_*> TablesDeTypeGenreAdministre(TBaseXiOV& ABase)
{
    // The group table comes first and the user table second, the order of Grp and User.
    return {ABase.XiCopieGroupeUtilisateur(), ABase.XiCopieUtilisateur()};
}

int32_t LierServicesDonnees(TListeProxiesServicesInvocables& AListe, TBaseXiOV& ABase)
{
    using TLier = void (*)(TProxyGeneriqueServiceInvocable&, TBaseXiOV&);
    const struct
    {
        const TOperationsService& Operations;
        TLier Lier;
    } services[] = {
        {OperationsServiceCours(), &LierServiceCours},
        {OperationsServiceModeleCours(), &LierServiceModeleCours},
        {OperationsServicePonderation(), &LierServicePonderation},
        {OperationsServiceTypologieCours(), &LierServiceTypologieCours},
        {OperationsServiceAbsenceEleve(), &LierServiceAbsenceEleve},
        {OperationsServiceAppel(), &LierServiceAppel},
        {OperationsServiceCalendrier(), &LierServiceCalendrier},
        {OperationsServiceJourFerie(), &LierServiceJourFerie},
    };
    int32_t remplaces = 0;
    for (const auto& s : services) {
        const TGUID& guid = s.Operations.Service();
        // A service that is not registered is skipped and not counted, so the answer can be below
        // eight.
        if (!AListe.ProxyRecense(guid))
            continue;
        // Holding the old proxy keeps it alive while its settings are read and its registration is
        // overwritten.
        IPtr<IProxyServiceInvocable> ancien = AListe.DonnerProxy(guid);
        IPtr<TProxyAutoServiceInvocable> proxy = CreerPartage<TProxyAutoServiceInvocable>(s.Operations);
        proxy->SetServiceImpl(ancien->GetServiceImpl().get());
        proxy->SetVisibilite(ancien->GetVisibilite());
        s.Lier(*proxy, ABase);
        AListe.DefinirProxy(guid, proxy.get());
        ++remplaces;
    }
    return remplaces;
}

} // namespace orv
