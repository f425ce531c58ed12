#pragma once
// TProxiesServicesLocauxOV: the list of the local services of an open base. Every data service of
// the edition is created over it in a fixed order and registers itself under its interface's
// GUID; the screens and the client-side wrappers find a service by that GUID and call it
// directly. The list lives from one opening of the base to the next.
//
// The order is the table LignesServicesLocauxOV: each row makes one service, or the services of
// one library together (each library's creator knows the order its own services need), and lists
// every interface they register, so that the table says what an opened base serves; a row
// without maker names an interface that nothing of this build serves ("Service non recensé").
//
// Creating is all or nothing: when a service's constructor raises, the services already made are
// released with the list and the opening fails with EExceptionNet naming the row and its
// message.
//
//   Possede<TProxiesServicesLocauxOV> l = TProxiesServicesLocauxOV::Creer(net, base);
//   TSetupBaseXi::SetListeProxies(base, l.get());

#include "platform/rtl/Guid.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace orv {

class TBaseXi;
class TNetBase;

// One row of the order: its name in messages (the interface of its first service), the
// interfaces its services register, and its maker (none when nothing of this build serves them).
struct TypeLigneServiceLocal
{
    QString Interface;
    std::vector<TGUID> Interfaces;
    std::function<void(TListeProxiesServicesInvocables*, TNetBase*, TBaseXi*)> Creer;
};

// The local services of the edition, in creation order.
const std::vector<TypeLigneServiceLocal>& LignesServicesLocauxOV();

class TProxiesServicesLocauxOV : public TListeProxiesServicesInvocables
{
public:
    TProxiesServicesLocauxOV() = default;

    // The list with every service of the rows made, in order.
    static Possede<TProxiesServicesLocauxOV> Creer(TNetBase* ANetBase, TBaseXi* ABaseXi,
                                                   const std::vector<TypeLigneServiceLocal>& ALignes
                                                   = LignesServicesLocauxOV());
};

} // namespace orv
