/*
 * Publishes a service list's own proxies through a service registered in that same list, and
 * answers queries by reading the list.
 */
#include "data/reseau/ServiceGestionProxies.h"

namespace orv {

void TServiceGestionProxies::Enregistrer(TListeProxiesServicesInvocables* AListe)
{
    IPtr<TServiceGestionProxies> service = CreerPartage<TServiceGestionProxies>(AListe);
    IPtr<IProxyServiceInvocable> proxy = CreerPartage<TProxyServiceLocal>();
    proxy->SetService(IServiceGestionProxies::IID);
    proxy->SetServiceImpl(static_cast<IServiceGestionProxies*>(service.get()));
    proxy->SetVisibilite(VisibiliteServicesGestion);
    AListe->DefinirProxy(IServiceGestionProxies::IID, proxy.get());
}

void TServiceGestionProxies::RecupererProxies(int32_t ATypeDeClient, QList<IPtr<IProxyServiceInvocable>>& AProxies,
                                              IPtr<IGestionDonneesAnnexes>& AGestionDonneesAnnexes)
{
    // The kind acts as a bit mask: 16 matches proxies with visibility 16 or -1, but not 4, as 4
    // and 16 share no bit.
    AProxies = FListe->TableauProxies(ATypeDeClient);
    AGestionDonneesAnnexes = FListe->GestionDonneesAnnexes();
}

} // namespace orv
