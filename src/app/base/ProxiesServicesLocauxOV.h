#pragma once
// TProxiesServicesLocauxOV: the list of the local services of an open base. Every data service of
// the edition is created over it in a fixed order and registers itself under its interface's
// GUID; the screens and the client-side wrappers find a service by that GUID and call it
// directly. The list lives from one opening of the base to the next.
//
// The order of the services is the table LignesServicesLocauxOV (65 rows, the interface that
// each registers); a row whose service is not part of this build has no maker and is skipped, so
// that its interface is simply not found ("Service non recensé").
//
// Creating is all or nothing: when a service's constructor raises, the services already made are
// released with the list and the opening fails with EExceptionNet naming the service and its
// message.
//
//   std::unique_ptr<TProxiesServicesLocauxOV> l = TProxiesServicesLocauxOV::Creer(net, base);
//   TSetupBaseXi::SetListeProxies(base, l.get());

#include "data/reseau/ListeProxiesServicesInvocables.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace orv {

class TBaseXi;
class TNetBase;

// One row of the order: the interface the service registers, and its maker (none when the
// service is not part of this build).
struct TypeLigneServiceLocal
{
    QString Interface;
    std::function<void(TListeProxiesServicesInvocables*, TNetBase*, TBaseXi*)> Creer;
};

// The 65 services of the edition, in creation order.
const std::vector<TypeLigneServiceLocal>& LignesServicesLocauxOV();

class TProxiesServicesLocauxOV : public TListeProxiesServicesInvocables
{
public:
    TProxiesServicesLocauxOV() = default;

    // The list with every service of the rows made, in order.
    static std::unique_ptr<TProxiesServicesLocauxOV> Creer(TNetBase* ANetBase, TBaseXi* ABaseXi,
                                                           const std::vector<TypeLigneServiceLocal>& ALignes
                                                           = LignesServicesLocauxOV());
};

} // namespace orv
