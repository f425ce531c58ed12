#pragma once
// The service every service list holds about itself: it hands a kind of client the proxies
// visible to it (visibility sharing a bit with the kind) and the list's annex-data manager.
// It registers itself in the list under the management visibility (the top bit) when created;
// the list's proxy keeps it alive.
//
//   TServiceGestionProxies::Enregistrer(&liste);
//   liste.DonnerInterface<IServiceGestionProxies>()->RecupererProxies(VisibiliteServicesUtilisateurs, p, annexes);

#include "data/reseau/ListeProxiesServicesInvocables.h"

#include <QList>

namespace orv {

struct IServiceGestionProxies : virtual IInterface
{
    ORV_INTERFACE("{5E0F6A2B-8C41-4D37-9B1E-2F6C8D4A7E19}")
    virtual void RecupererProxies(int32_t ATypeDeClient, QList<IPtr<IProxyServiceInvocable>>& AProxies,
                                  IPtr<IGestionDonneesAnnexes>& AGestionDonneesAnnexes) = 0;
};

class TServiceGestionProxies : public TObjetInterfacable, public virtual IServiceGestionProxies
{
public:
    // Makes the service and registers it in the list (not owned).
    static void Enregistrer(TListeProxiesServicesInvocables* AListe);

    explicit TServiceGestionProxies(TListeProxiesServicesInvocables* AListe) : FListe(AListe) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceGestionProxies)

    void RecupererProxies(int32_t ATypeDeClient, QList<IPtr<IProxyServiceInvocable>>& AProxies,
                          IPtr<IGestionDonneesAnnexes>& AGestionDonneesAnnexes) override;

private:
    TListeProxiesServicesInvocables* FListe; // not owned: it owns this service
};

} // namespace orv
