#pragma once
// Creates the booking-request service over a base's service list, registered under its GUID by
// its construction. The base's local service list calls it when a base opens, after the course
// service (which it drives); tests call it over their own list.
//
//   CreerServicesReservations(base->ListeProxies(), net, base);

#include "core/objet/IPtr.h"

namespace orv {

class TBaseXi;
class TNetBase;
class TListeProxiesServicesInvocables;
struct IContexteDemandeReservation;
struct ISourceDroitsUtilisateur;

// ADroits: none for the connected user's rights; AContexte: none for the open base's.
void CreerServicesReservations(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXi* ABaseXi,
                               IPtr<ISourceDroitsUtilisateur> ADroits = {},
                               IPtr<IContexteDemandeReservation> AContexte = {});

} // namespace orv
