/*
 * Gives typed access to the three services through a base's service list and creates them in that
 * list. CreerServicesCopiesUtilisateurs has to run on a list before the accessors can find these
 * services in it.
 */
#include "services/copiesutilisateurs/ServicesCopiesUtilisateurs.h"

#include "data/acces/ServicesOV.h"
#include "services/copiesutilisateurs/CreationServicesCopies.h"
#include "services/copiesutilisateurs/ServiceAdministreUtilisateur.h"
#include "services/copiesutilisateurs/ServiceCopieGroupeUtilisateur.h"
#include "services/copiesutilisateurs/ServiceCopieUtilisateur.h"

namespace orv {

IPtr<IServiceAdministreUtilisateur> DonnerServiceAdministreUtilisateur(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceAdministreUtilisateur>(AListe);
}

IPtr<IServiceCopieUtilisateur> DonnerServiceCopieUtilisateur(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceCopieUtilisateur>(AListe);
}

IPtr<IServiceCopieGroupeUtilisateur> DonnerServiceCopieGroupeUtilisateur(const TListeProxiesServicesInvocables* AListe)
{
    return DonnerServiceOV<IServiceCopieGroupeUtilisateur>(AListe);
}

// The three services share the same list, bases and rights source. The users source is moved into
// the synchronising service, the only one that reads the users base; the other two work on the
// timetable base alone.
void CreerServicesCopiesUtilisateurs(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXi* ABaseXi,
                                     IPtr<ISourceDroitsUtilisateur> ADroits, TSourceUtilisateurs ASource)
{
    // Each registers itself in the list, which keeps it.
    (void)CreerPartage<TServiceAdministreUtilisateur>(AListe, ANetBase, ABaseXi, ADroits, std::move(ASource));
    (void)CreerPartage<TServiceCopieUtilisateur>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceCopieGroupeUtilisateur>(AListe, ANetBase, ABaseXi, ADroits);
}

} // namespace orv
