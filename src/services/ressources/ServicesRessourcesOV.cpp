/*
 * Builds the whole set of resource services over one service list. Nothing is returned: callers
 * reach the services afterwards through the accessors that take the list. All are given the same
 * list, network base, timetable base and rights source, so they work on the same data under the
 * same rights.
 */
#include "services/ressources/ServicesRessourcesOV.h"

#include "services/ressources/ServiceClasseOV.h"
#include "services/ressources/ServiceGroupe.h"
#include "services/ressources/ServicePartitionOV.h"
#include "services/ressources/ServiceProfesseurOV.h"
#include "services/ressources/ServiceRessourceOV.h"
#include "services/ressources/ServiceSalle.h"
#include "services/ressources/ServiceSite.h"
#include "services/ressources/ServiceStatutProfesseurOV.h"
#include "services/ressources/ServiceTDOV.h"

namespace orv {

// ADroits is copied into each constructor call and not moved, since the ten services need it in
// turn; moving it would leave the later ones with an empty pointer.
void CreerServicesRessources(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXi* ABaseXi,
                             IPtr<ISourceDroitsUtilisateur> ADroits)
{
    // Each registers itself as it is made; the list's proxies keep it alive.
    (void)CreerPartage<TServiceRessource>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServicePartition>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceSalle>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceSite>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceProfesseur>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceClasse>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceGroupe>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceTD>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceOption>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceStatutProfesseur>(AListe, ANetBase, ABaseXi, ADroits);
}

} // namespace orv
