#pragma once
// The base classes of every service of a base. A service is created counted (CreerPartage) over
// the base's service list and registers its proxies there as soon as it is constructed
// (DefinirProxies, with EnregistrerProxy); it lives as long as a registered proxy holds it. A service of an in-memory
// base checks the article before a change (it must exist and be modifiable, or deletable), opens
// one transaction per operation and ends it by the operation's result:
//
//   class TServicePays : public TServicesBaseTransactionnel, public virtual IServicePays
//   {
//       void DefinirProxies() override
//       {
//           EnregistrerProxy(IServicePays::IID, CreerPartage<TProxyServiceLocal>(), VisibiliteServicesDonnees);
//       }
//       void ModifierNom(uint32_t n, const QString& nom) override
//       {
//           VerifierModifiable(pays, n);
//           IPtr<ITransactionBase> t = CreerTransaction(false);
//           try { ...; t->Commit(); } catch (...) { t->Rollback(); throw; }
//       }
//   };
//   (void)CreerPartage<TServicePays>(liste, base);    // registered; the list keeps it
//
// Special authorisations travel with every order and remote call: bit 4 allows the operation
// while the base is open for temporary consultation, bit 8 while it is in exclusive mode.
//
// Threads: services run on the user-interface thread; a service object takes no lock.
//
// Services and their client side:
// A service is an object of a class derived from `TServicesBaseTransactionnel` (`data/services`),
// created over the base's service list: its `DefinirProxies` registers one proxy per interface it
// implements as soon as the constructor returns, and the list's proxies keep it alive. A
// registration that fails takes its proxies out again, so that no proxy points to a service that
// never finished its construction. `CommitOuRollbackSelonResultat` rolls back a result that is an
// error (`GetEstUneErreur`) and commits anything else: a `TErreurAnnulation` is an error and rolls
// back; a result that only reports a cancellation commits.
//
// Connection passwords (`TCustomCodage::GetRandomString`) are drawn from
// `QRandomGenerator::system()`, never from a generator another part of the process can seed.

#include "core/objet/MetaClasseHorsLigne.h"
#include "core/objet/ObjetInterfacable.h"
#include "core/serialisation/Resultat.h"
#include "data/stockagexi/TransactionBase.h"

#include <QList>

#include <cstdint>

namespace orv {

class TBaseXi;
class TListeProxiesServicesInvocables;
class TXi;
struct IProxyServiceInvocable;

class TServiceInvocable : public TObjetInterfacable
{
public:
    // Made counted (CreerPartage): freed by its last reference, the one its proxy holds.
    explicit TServiceInvocable(TListeProxiesServicesInvocables* AListeProxies);

    // Registers the proxies (DefinirProxies). When that fails, the proxies it registered are
    // taken out of the list again and the failure goes on: the service is not registered.
    void AfterConstruction() override;

    TListeProxiesServicesInvocables* ListeProxies() const { return FListeProxies; }

protected:
    virtual void DefinirProxies() = 0;
    // Gives the proxy the GUID, this service as implementation and the visibility mask, and
    // registers it under the GUID (replacing any proxy registered there).
    void EnregistrerProxy(const TGUID& AService, const IPtr<IProxyServiceInvocable>& AProxy, int32_t AVisibilite);

    TListeProxiesServicesInvocables* FListeProxies;

private:
    QList<TGUID> FServicesEnregistres;
};

class TServicesBase : public TServiceInvocable
{
public:
    TServicesBase(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABaseXi);

    TBaseXi* BaseXi() const { return FBaseXi; }

    // Article n must exist in the table (EExceptionArticleInexistant otherwise) and the table
    // must let it be modified, respectively deleted (the default-article error otherwise).
    void VerifierModifiable(TXi* ATable, uint32_t ANumero);
    void VerifierSupprimable(TXi* ATable, uint32_t ANumero);
    // Raises the default-article error (TResultatBaseArticleParDefaut) of the table, inside an
    // EResultat.
    [[noreturn]] void DeclencherExceptionArticleParDefaut(TXi* ATable);

protected:
    TBaseXi* FBaseXi;
};

class TServicesBaseTransactionnel : public TServicesBase
{
public:
    using TServicesBase::TServicesBase;

    // A new transaction of the in-memory base (a simulation when asked).
    [[nodiscard]] IPtr<ITransactionBase> CreerTransaction(bool APourSimulation);
    [[nodiscard]] IPtr<ITransactionBase> CreerTransactionSimulation() { return CreerTransaction(true); }

    // An error result rolls the transaction back; no result, a cancellation or a warning
    // commits it; no transaction: nothing.
    static void CommitOuRollbackSelonResultat(ITransactionBase* ATransaction, IResultat* AResultat);

    // Bit 4, respectively bit 8, of the special authorisations.
    static bool AutoriseeEnConsultTemporaire(int32_t AAutorisationsSpeciales) { return (AAutorisationsSpeciales & 4) != 0; }
    static bool AutoriseeEnModeExclusif(int32_t AAutorisationsSpeciales) { return (AAutorisationsSpeciales & 8) != 0; }
};

// The error a service gives when an operation is asked for an article in a state that does not
// allow it: "Contexte d'appel incorrect".
class TResultatBaseContexteIncorrect : public TResultat
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseContexteIncorrect, TResultat)
    TResultatBaseContexteIncorrect() = default;

    QString GetStrMessage() override;
    bool GetEstUneErreur() override { return true; }
};

} // namespace orv
