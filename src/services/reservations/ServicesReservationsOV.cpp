#include "services/reservations/ServicesReservationsOV.h"

#include "services/reservations/ImplServiceDemandeReservation.h"

namespace orv {

void CreerServicesReservations(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXi* ABaseXi,
                               IPtr<ISourceDroitsUtilisateur> ADroits, IPtr<IContexteDemandeReservation> AContexte)
{
    // It registers itself as it is made; the list's proxy keeps it alive.
    (void)CreerPartage<TServiceDemandeReservation>(AListe, ANetBase, ABaseXi, std::move(ADroits), std::move(AContexte));
}

} // namespace orv
