#pragma once
// Creates the services of this library over a base's service list: the resource service, the
// teacher, class, group, TD and option services, the partition service and the teacher-status
// service, each registered under its GUID by its construction. The base's local service list
// calls it when a base opens; tests call it over their own list.
//
//   CreerServicesRessources(base->ListeProxies(), net, base);
//   DonnerServiceRessource(base->ListeProxies())->CreerRessource(...);

#include "core/objet/IPtr.h"

namespace orv {

class TBaseXi;
class TNetBase;
class TListeProxiesServicesInvocables;
struct ISourceDroitsUtilisateur;

// ADroits: none for the connected user's rights.
void CreerServicesRessources(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXi* ABaseXi,
                             IPtr<ISourceDroitsUtilisateur> ADroits = {});

} // namespace orv
