/*
 * Gives a data service its timetable base, its source of rights and its registration in the
 * service list. The constructor narrows the in-memory base by a dynamic cast; over another kind of
 * base the pointer is null, and the default source then answers an empty set of rights. That
 * source keeps only the base pointer and derives the rights again at each request.
 */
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
    explicit TSourceDroitsUtilisateurConnecte(const TBaseXiOV* ABase) : FBase(ABase) {}
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override
    {
        return FBase ? DonnerDroitsFonctionnelsUtilisateurConnecte(*FBase) : TypeDroitsFonctionnels{};
    }

private:
    const TBaseXiOV* FBase;
};

} // namespace

IPtr<ISourceDroitsUtilisateur> SourceDroitsUtilisateurConnecte(const TBaseXiOV* ABase)
{
    return CreerPartage<TSourceDroitsUtilisateurConnecte>(ABase);
}

// FBaseXiOV must stay declared before FDroits in the class, since the default source is built from
// it.
TServiceOV::TServiceOV(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXi* ABaseXi,
                       IPtr<ISourceDroitsUtilisateur> ADroits)
    : TServicesBaseTransactionnel(AListeProxies, ABaseXi),
      FBaseXiOV(dynamic_cast<TBaseXiOV*>(ABaseXi)),
      FNetBase(ANetBase),
      FDroits(ADroits ? std::move(ADroits) : SourceDroitsUtilisateurConnecte(FBaseXiOV))
{
}

void TServiceOV::EnregistrerServiceLocal(const TGUID& AService)
{
    EnregistrerProxy(AService, CreerPartage<TProxyServiceLocal>(), VisibiliteServicesDonnees);
}

} // namespace orv
