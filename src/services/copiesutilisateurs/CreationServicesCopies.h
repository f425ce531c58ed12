#pragma once
// Creates the three services of the user and group copies over a timetable base's service
// list, each registered under its GUID by its construction. The base's local service list calls
// it when a base opens, and start-up synchronises the copies once the base is loaded:
//
//   CreerServicesCopiesUtilisateurs(base->ListeProxies(), net, base);
//   DonnerServiceAdministreUtilisateur(base->ListeProxies())->Synchroniser(versionLue);

#include "core/objet/IPtr.h"
#include "services/copiesutilisateurs/SourceUtilisateurs.h"

namespace orv {

class TBaseXi;
class TNetBase;
class TListeProxiesServicesInvocables;
struct ISourceDroitsUtilisateur;

// ADroits: none for the connected user's rights; ASource: where the users base is read.
void CreerServicesCopiesUtilisateurs(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXi* ABaseXi,
                                     IPtr<ISourceDroitsUtilisateur> ADroits = {},
                                     TSourceUtilisateurs ASource = TSourceUtilisateurs::Ouverte());

} // namespace orv
