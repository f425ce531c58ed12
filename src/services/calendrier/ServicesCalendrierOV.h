#pragma once
// Creates the services of this library over a base's service list: calls, calendars, public
// holidays, the time grid, the hour labels and the course groupings, each registered under its
// GUID by its construction. The base's local service list calls it when a base opens; tests
// call it over their own list.
//
//   CreerServicesCalendrier(base->ListeProxies(), net, base);
//   DonnerServiceParametresTemps(base->ListeProxies())->CloturerLesSemainesEcoulees();

#include "core/objet/IPtr.h"

namespace orv {

class TBaseXi;
class TNetBase;
class TListeProxiesServicesInvocables;
struct ISourceDroitsUtilisateur;

// ADroits: none for the connected user's rights.
void CreerServicesCalendrier(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXi* ABaseXi,
                             IPtr<ISourceDroitsUtilisateur> ADroits = {});

} // namespace orv
