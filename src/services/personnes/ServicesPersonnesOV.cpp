#include "services/personnes/ServicesPersonnesOV.h"

#include "services/personnes/ServiceEleveOV.h"
#include "services/personnes/ServiceRelationEleveResponsableOV.h"
#include "services/personnes/ServiceResponsableOV.h"

namespace orv {

void CreerServicesPersonnes(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXi* ABaseXi,
                            IPtr<ISourceDroitsUtilisateur> ADroits)
{
    // Each registers itself as it is made; the list's proxies keep it alive.
    (void)CreerPartage<TServiceEleve>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceResponsable>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceRelationEleveResponsable>(AListe, ANetBase, ABaseXi, ADroits);
}

} // namespace orv
