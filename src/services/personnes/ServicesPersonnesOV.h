#pragma once
// Creates the services of this library over a base's service list: the student service (with
// the memberships), the parent service and the student–parent tie service, each registered under
// its GUID by its construction. The base's local service list calls it when a base opens, after
// the resource services; tests call it over their own list.
//
//   CreerServicesPersonnes(base->ListeProxies(), net, base);
//   DonnerServiceEleve(base->ListeProxies())->Creer(...);

#include "core/objet/IPtr.h"

namespace orv {

class TBaseXi;
class TNetBase;
class TListeProxiesServicesInvocables;
struct ISourceDroitsUtilisateur;

// ADroits: none for the connected user's rights.
void CreerServicesPersonnes(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXi* ABaseXi,
                            IPtr<ISourceDroitsUtilisateur> ADroits = {});

} // namespace orv
