#pragma once
// The background verification service: for each thread, the list of verifiable objects
// registered with it. The application's service runner invokes it whenever the event loop is
// idle (slot S_Defaut): each verifiable of the calling thread is checked with its background
// options, and the errors found are broadcast to the listeners of the verification-error event
// (TErreurVerificationEvent, on the application services' event manager).
//
//   TSingletonVerifiables::Ajouter(verificateurBase);    // only objects that answer IVerifiable
//   TSingletonVerifiables::SetServiceActif(false);       // the application switches it off
//   TSingletonVerifiables::Enlever(verificateurBase);

#include "runtime/application/ServicesApplication.h"
#include "core/objet/StockageDonnees.h"

#include <cstdint>

namespace orv {

// One interface list per thread, found through a thread-local slot once looked up.
class TStockageVerifiablesParThread : public TStockageInterfacesParThread
{
public:
    explicit TStockageVerifiablesParThread(TObject* AProprietaire);
    ~TStockageVerifiablesParThread() override;

    TObject* GetDonnees() override;

private:
    uint64_t FGeneration;
};

class TServiceVerifiables : public TServiceInterfaces
{
public:
    // With its own per-thread storage.
    explicit TServiceVerifiables(const QString& ANom);

    // Only objects that answer IVerifiable are accepted.
    bool Ajouter(IInterface* AInterface) override;
    bool Enlever(IInterface* AInterface) override;
    // The calling thread's registered verifiables.
    int32_t NombreVerifiables();

protected:
    // Checks every verifiable of the calling thread, in registration order, with its background
    // options; the errors, gathered under "TServiceVerifiables.Verifier", go to the
    // verification-error event (the service itself answers nothing).
    IPtr<IErreur> ExecuterService() override;
};

// The process-wide service, created at its first use and registered with the application's
// service runner in the idle slot (active); freed at program end.
class TSingletonVerifiables : public TSingletonServiceInterfaces<TSingletonVerifiables>
{
public:
    static IServiceSarvex* DonnerService(bool ACreer);
    static void FinaliserClasse();
};

} // namespace orv
