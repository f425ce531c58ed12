#pragma once
// The calling side's implementation of a service interface. TConcentrateurDInterface answers
// calls by operation index (Invoquer: index, stack size, argument frame): indexes 0 to 2 are the
// three operations of IInterface, which the object serves itself; any other raises "L'indice de
// méthode %d est invalide". TConcentrateurServiceInvocable sends every index above 2 to its
// proxy's InvoquerADistance.
//
// C++ makes no interface at run time, so the interface's own operations come from a small class
// per interface whose every method is one relay through the typed adapter of its operation:
//
//   class TConcentrateurServiceTest : public TConcentrateurServiceInvocable, public virtual IServiceTest
//   {
//   public:
//       using TConcentrateurServiceInvocable::TConcentrateurServiceInvocable;
//       ORV_INTERFACES(TConcentrateurServiceInvocable, IServiceTest)
//       void Creer(const QString& n, uint32_t& c) override { Relayer(&IServiceTest::Creer, n, c); }
//   };
//   operations.DefinirConcentrateur<TConcentrateurServiceTest>();
//
// The concentrator is a part of its proxy: its references are the proxy's, and the proxy frees it.
// Threads: one call at a time, on the thread of the proxy.

#include "core/objet/ObjetInterfacable.h"
#include "data/proxies/OperationsDeclarees.h"
#include "data/proxies/ProxyGeneriqueServiceInvocable.h"

namespace orv {

class TConcentrateurDInterface : public TObjetInterfacable
{
public:
    // AConteneur: the object that answers for the concentrator's references.
    TConcentrateurDInterface(const TGUID& AInterface, IInterface* AConteneur);

    const TGUID& Interface() const { return FInterface; }
    virtual void Invoquer(int32_t AIndiceMethode, int32_t ATaillePile, void* AArguments);

private:
    TGUID FInterface;
};

class TConcentrateurServiceInvocable : public TConcentrateurDInterface
{
public:
    explicit TConcentrateurServiceInvocable(TProxyGeneriqueServiceInvocable* AProxy);

    void Invoquer(int32_t AIndiceMethode, int32_t ATaillePile, void* AArguments) override;
    TProxyGeneriqueServiceInvocable* Proxy() const { return FProxy; }

protected:
    // One operation of the interface, called on the calling side: found in the proxy's list by
    // its member function, marshalled through the proxy.
    template <class R, class I, class... P, class... A>
    R Relayer(R (I::*AMethode)(P...), A&&... AArgs)
    {
        using M = R (I::*)(P...);
        const TOperationRelayee o = OperationDe(typeid(M), &AMethode);
        return static_cast<const TAdaptateurOperation<M>&>(*o.Adaptateur)
            .Relayer(*this, *o.Info, o.Indice, std::forward<A>(AArgs)...);
    }

private:
    const TOperationsService& OperationsDuProxy() const;
    // The operation declared with the member-function pointer of type AType at AMethode, found
    // out of line so that each relaying method compiles to little more than its adapter's call.
    struct TOperationRelayee
    {
        const IAdaptateurOperation* Adaptateur;
        TInfoMethodeServiceInvocable* Info;
        int32_t Indice;
    };
    TOperationRelayee OperationDe(const std::type_info& AType, const void* AMethode) const;

    TProxyGeneriqueServiceInvocable* FProxy; // not owned: it owns this concentrator
};

} // namespace orv
