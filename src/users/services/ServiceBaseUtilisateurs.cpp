/*
 * Binds a service to its users base and change lists, and publishes its interface in the service
 * list.
 */
#include "users/services/ServiceBaseUtilisateurs.h"

#include "data/reseau/ProxyServiceInvocable.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/services/ChangementsBaseUtilisateurs.h"

namespace orv {

// Without AChangements the program-wide lists are used, so FChangements is never null.
TServiceBaseUtilisateurs::TServiceBaseUtilisateurs(TListeProxiesServicesInvocables* AListeProxies,
                                                   TBaseXiUtilisateursOV* ABase, TChangementsBaseUtilisateurs* AChangements)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FBaseXiUTI(ABase),
      FChangements(AChangements ? AChangements : &ChangementsBaseUtilisateurs())
{
}

void TServiceBaseUtilisateurs::EnregistrerService(const TGUID& AIID)
{
    EnregistrerProxy(AIID, CreerPartage<TProxyServiceLocal>(), VisibiliteServicesUtilisateurs);
}

} // namespace orv
