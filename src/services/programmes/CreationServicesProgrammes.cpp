#include "services/programmes/CreationServicesProgrammes.h"

#include "services/programmes/ServiceDocumentJoint.h"
#include "services/programmes/ServiceProgramme.h"

namespace orv {

void CreerServicesProgrammes(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXi* ABaseXi,
                             IPtr<ISourceDroitsUtilisateur> ADroits)
{
    // Each registers itself as it is made; the list's proxies keep it alive.
    (void)CreerPartage<TServiceProgramme>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceProgrammeContenu>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceDocumentJoint>(AListe, ANetBase, ABaseXi, ADroits);
}

} // namespace orv
