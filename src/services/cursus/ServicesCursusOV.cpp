#include "services/cursus/ServicesCursusOV.h"

#include "services/cursus/ServiceCursus.h"
#include "services/cursus/ServiceMatiereCursus.h"
#include "services/cursus/ServiceModule.h"
#include "services/cursus/ServiceRessourceCursus.h"

namespace orv {

void CreerServicesCursus(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXi* ABaseXi,
                         IPtr<ISourceDroitsUtilisateur> ADroits)
{
    // Each registers itself as it is made; the list's proxies keep it alive.
    (void)CreerPartage<TServiceMatiereCursus>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceRessourceCursus>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceCursus>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceModule>(AListe, ANetBase, ABaseXi, ADroits);
}

} // namespace orv
