/*
 * Ties a service's registration to its construction and gives services their article checks and
 * transaction endings. Registration runs after the constructors, when the derived class can supply
 * its proxies, and is undone if it fails. An operation then checks its article, opens a
 * transaction on the in-memory base and commits or rolls back; refusals travel as exceptions
 * carrying a result.
 */
#include "data/services/ServicesBase.h"

#include "data/base/ResultatsBase.h"
#include "data/basexi/BaseXi.h"
#include "data/donnees/NetDonnee.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "data/services/Messages.h"
#include "data/xi/XiClientServeur.h"

namespace orv {

TServiceInvocable::TServiceInvocable(TListeProxiesServicesInvocables* AListeProxies)
    : FListeProxies(AListeProxies)
{
}

void TServiceInvocable::AfterConstruction()
{
    try {
        DefinirProxies();
    } catch (...) {
        // A service that failed to register leaves no proxy pointing to it.
        if (FListeProxies)
            for (const TGUID& g : FServicesEnregistres)
                if (FListeProxies->ProxyRecense(g)) {
                    // The GUID alone does not prove ownership, since registering replaces whatever
                    // proxy was there. The entry is removed only if its implementation is this
                    // service.
                    const IPtr<IProxyServiceInvocable> p = FListeProxies->DonnerProxy(g);
                    const IPtr<IInterface> impl = p->GetServiceImpl();
                    // Uses the same conversion to IInterface as EnregistrerProxy, so both pointers
                    // designate the same base subobject and can be compared.
                    if (impl.get() == static_cast<IInterface*>(this))
                        FListeProxies->DefinirProxy(g, nullptr);
                }
        FServicesEnregistres.clear();
        throw;
    }
    TObjetInterfacable::AfterConstruction();
}

void TServiceInvocable::EnregistrerProxy(const TGUID& AService, const IPtr<IProxyServiceInvocable>& AProxy,
                                         int32_t AVisibilite)
{
    const IPtr<IProxyServiceInvocable> proxy(AProxy);
    proxy->SetService(AService);
    proxy->SetServiceImpl(static_cast<IInterface*>(this));
    proxy->SetVisibilite(AVisibilite);
    // The proxy enters the list fully configured. Its GUID is noted only afterwards, so the undo
    // step covers just the registrations that went through.
    FListeProxies->DefinirProxy(AService, proxy.get());
    FServicesEnregistres.append(AService);
}

// ---------------------------------------------------------------------------------------------

TServicesBase::TServicesBase(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABaseXi)
    : TServiceInvocable(AListeProxies), FBaseXi(ABaseXi)
{
}

void TServicesBase::VerifierModifiable(TXi* ATable, uint32_t ANumero)
{
    // Existence comes first, so the table is asked about its default article only for a number
    // that refers to something.
    TXi::VerifierReference(ATable, ANumero, false);
    if (!ATable->EstModifiable(ANumero))
        DeclencherExceptionArticleParDefaut(ATable);
}

void TServicesBase::VerifierSupprimable(TXi* ATable, uint32_t ANumero)
{
    TXi::VerifierReference(ATable, ANumero, false);
    if (!ATable->EstSupprimable(ANumero))
        DeclencherExceptionArticleParDefaut(ATable);
}

void TServicesBase::DeclencherExceptionArticleParDefaut(TXi* ATable)
{
    // The stored table, when the in-memory table has one, is named with it.
    TCustomNetDonnee* table = nullptr;
    // Both casts may give null: a table without client-server storage, or a persistence of another
    // kind, leaves the error naming the in-memory table alone.
    if (auto* cs = dynamic_cast<TXiClientServeur_*>(ATable))
        table = dynamic_cast<TCustomNetDonnee*>(cs->GetPersistance().get());
    const IPtr<IResultat> r = CreerPartage<TResultatBaseArticleParDefaut>(table, ATable);
    // What the result's DeclencherException raises (it is no cancellation), thrown here so that
    // the compiler knows the function does not return.
    throw EResultat(r.get());
}

// ---------------------------------------------------------------------------------------------

IPtr<ITransactionBase> TServicesBaseTransactionnel::CreerTransaction(bool APourSimulation)
{
    // A service may be built without a base; it fails only when a transaction is requested.
    if (!FBaseXi)
        throw EInvalidOperation(services::MsgAucuneBase());
    return FBaseXi->CreerTransaction(APourSimulation);
}

void TServicesBaseTransactionnel::CommitOuRollbackSelonResultat(ITransactionBase* ATransaction, IResultat* AResultat)
{
    if (!ATransaction)
        return;
    // Only the error flag counts. A null result commits, and so does a cancellation that does not
    // report itself as an error.
    if (AResultat && AResultat->GetEstUneErreur())
        ATransaction->Rollback();
    else
        ATransaction->Commit();
}

// ---------------------------------------------------------------------------------------------

QString TResultatBaseContexteIncorrect::GetStrMessage()
{
    return services::MsgContexteIncorrect();
}

// The meta-classes of the classes of ServicesBase.h, made here once.
ORV_META_CLASSE_DEFINIE(TResultatBaseContexteIncorrect, TResultat)

} // namespace orv
