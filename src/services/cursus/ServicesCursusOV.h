#pragma once
// Creates the services of this library over a base's service list: the subject-in-cursus, the
// resource-cursus, the cursus and the module services, each registered under its GUID by its
// construction. Beside CreerServicesRessources, the base's local service list calls it when a
// base opens; tests call it over their own list.
//
//   CreerServicesCursus(base->ListeProxies(), net, base);
//   DonnerServiceCursus(base->ListeProxies())->Creer("Licence 1", "L1", n);

#include "core/objet/IPtr.h"

namespace orv {

class TBaseXi;
class TNetBase;
class TListeProxiesServicesInvocables;
struct ISourceDroitsUtilisateur;

// ADroits: none for the connected user's rights.
void CreerServicesCursus(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXi* ABaseXi,
                         IPtr<ISourceDroitsUtilisateur> ADroits = {});

} // namespace orv
