#pragma once
// The users base's own service list: its annex-data manager, the service that hands the proxies
// to a kind of client, then the services of assignments, users, server profiles, groups and the
// import, each registered as it is created.

#include "data/reseau/ListeProxiesServicesInvocables.h"

namespace orv {

class TBaseXiUtilisateursOV;
struct IInstanciateurBase;

class TProxiesServicesLocauxUTI : public TListeProxiesServicesInvocables
{
public:
    // AInstanciateur: the users base's, for the temporary base of an import.
    TProxiesServicesLocauxUTI(TBaseXiUtilisateursOV* ABase, const IPtr<IInstanciateurBase>& AInstanciateur);
};

} // namespace orv
