#include "services/base/ServiceOV.h"

#include "core/objet/ObjetInterfacable.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsUtilisateur.h"

namespace orv {

namespace {

class TSourceDroitsUtilisateurConnecte : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override { return DonnerDroitsFonctionnelsUtilisateurConnecte(); }
};

} // namespace

IPtr<ISourceDroitsUtilisateur> SourceDroitsUtilisateurConnecte()
{
    return CreerPartage<TSourceDroitsUtilisateurConnecte>();
}

TServiceOV::TServiceOV(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXi* ABaseXi,
                       IPtr<ISourceDroitsUtilisateur> ADroits)
    : TServicesBaseTransactionnel(AListeProxies, ABaseXi),
      FBaseXiOV(dynamic_cast<TBaseXiOV*>(ABaseXi)),
      FNetBase(ANetBase),
      FDroits(ADroits ? std::move(ADroits) : SourceDroitsUtilisateurConnecte())
{
}

void TServiceOV::EnregistrerServiceLocal(const TGUID& AService)
{
    EnregistrerProxy(AService, CreerPartage<TProxyServiceLocal>(), VisibiliteServicesDonnees);
}

} // namespace orv
