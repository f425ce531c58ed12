/*
 * Builds the six services over one list and one base. The references made here are dropped at
 * once, so callers reach the services through the list.
 */
#include "services/calendrier/ServicesCalendrierOV.h"

#include "services/calendrier/ImplServiceAppel.h"
#include "services/calendrier/ImplServiceCalendrier.h"
#include "services/calendrier/ImplServiceJourFerie.h"
#include "services/calendrier/ImplServiceLibelleHeure.h"
#include "services/calendrier/ImplServiceParametresTemps.h"
#include "services/calendrier/ImplServiceRegroupementCours.h"

namespace orv {

// ADroits goes to five of them. TServiceParametresTemps takes no rights: its optional fourth
// argument is a clock, left out here so that it reads the local time.
void CreerServicesCalendrier(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXi* ABaseXi,
                             IPtr<ISourceDroitsUtilisateur> ADroits)
{
    // Each registers itself as it is made; the list's proxies keep it alive.
    (void)CreerPartage<TServiceAppel>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceCalendrier>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceJourFerie>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceParametresTemps>(AListe, ANetBase, ABaseXi);
    (void)CreerPartage<TServiceLibelleHeure>(AListe, ANetBase, ABaseXi, ADroits);
    (void)CreerPartage<TServiceRegroupementCours>(AListe, ANetBase, ABaseXi, ADroits);
}

} // namespace orv
