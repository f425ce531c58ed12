/*
 * Checks the registered verifiables as a background service and sends their errors out as one
 * event. The verifiables are listed per thread, and a thread-local slot remembers the last list
 * looked up so that repeated access skips the inherited search. The singleton creates the service
 * on demand, registers it with the application's services, and withdraws it before freeing it at
 * finalisation.
 */
#include "data/verification/ServiceVerifiables.h"

#include "platform/rtl/Possede.h"
#include "runtime/application/ApplicationSarvex.h"
#include "core/objet/ListeObjets.h"
#include "data/verification/EntreeUtilisateur.h"
#include "data/verification/Messages.h"
#include "data/verification/Verifiable.h"
#include "data/verification/VerificationUnitaire.h"

#include <atomic>
#include <utility>
#include <vector>

namespace orv {

namespace {

// Each storage gets a generation of its own, so that a slot filled for a storage since freed is
// never taken for one made later at the same address.
std::atomic<uint64_t> GGenerationStockageVerifiables{0};
// Set while a storage is being destroyed: the slots are no longer used.
std::atomic<bool> GDestructionStockageVerifiables{false};

// The last lookup of a thread: valid only while both the storage address and its generation match.
// If a storage of generation 1 is freed and another of generation 2 takes its address, the old
// slot no longer matches.
struct TSlotVerifiables
{
    const TStockageVerifiablesParThread* Stockage = nullptr;
    uint64_t Generation = 0;
    TObject* Donnees = nullptr;
};

thread_local TSlotVerifiables GSlotVerifiables;

Possede<TServiceVerifiables> GServiceVerifiables;

} // namespace

TStockageVerifiablesParThread::TStockageVerifiablesParThread(TObject* AProprietaire)
    : TStockageInterfacesParThread(AProprietaire), FGeneration(++GGenerationStockageVerifiables)
{
    // Lowers the flag left up by the destruction of an earlier storage; otherwise the slots would
    // stay unused.
    GDestructionStockageVerifiables.store(false);
}

TStockageVerifiablesParThread::~TStockageVerifiablesParThread()
{
    // Must come before the entries are destroyed: from here on GetDonnees neither reads nor fills
    // a slot, so no list being freed is served from one or remembered in one.
    GDestructionStockageVerifiables.store(true);
    DetruireEntrees();
}

TObject* TStockageVerifiablesParThread::GetDonnees()
{
    // Read once, so that the lookup and the refill below act on the same answer.
    const bool enDestruction = GDestructionStockageVerifiables.load();
    TSlotVerifiables& slot = GSlotVerifiables;
    if (!enDestruction && slot.Stockage == this && slot.Generation == FGeneration)
        return slot.Donnees;
    TObject* donnees = TStockageInterfacesParThread::GetDonnees();
    if (!enDestruction)
        slot = TSlotVerifiables{this, FGeneration, donnees};
    return donnees;
}

// ---------------------------------------------------------------------------------------------

TServiceVerifiables::TServiceVerifiables(const QString& ANom) : TServiceInterfaces(ANom, nullptr)
{
    // The inherited constructor gave a process-wide list: one per thread replaces it.
    SetStockageDonnees(FairePossede<TStockageVerifiablesParThread>(this));
}

bool TServiceVerifiables::Ajouter(IInterface* AInterface)
{
    // Only objects that support IVerifiable enter the list; others are refused with false.
    if (!Supports<IVerifiable>(AInterface))
        return false;
    return TServiceInterfaces::Ajouter(AInterface);
}

bool TServiceVerifiables::Enlever(IInterface* AInterface)
{
    if (!Supports<IVerifiable>(AInterface))
        return false;
    return TServiceInterfaces::Enlever(AInterface);
}

int32_t TServiceVerifiables::NombreVerifiables()
{
    // Counts the list of the calling thread, not those of other threads.
    return Interfaces().Count();
}

IPtr<IErreur> TServiceVerifiables::ExecuterService()
{
    // A copy: a verifiable may be registered or removed while the others are checked.
    const std::vector<IPtr<IInterface>> verifiables(Interfaces().begin(), Interfaces().end());
    // Stays null until a verifiable reports an error, and gathers the errors of the whole pass, so
    // at most one event is sent.
    IPtr<IErreur> resultat;
    for (const IPtr<IInterface>& i : verifiables) {
        const IPtr<IVerifiable> v = Supports<IVerifiable>(i.get());
        if (!v)
            continue;
        // Runs without an options object, for which AvecOption answers false whatever the option.
        const IPtr<IErreur> erreur = v->Verifier(nullptr);
        AjouterSousErreur(erreur.get(), resultat, verification::MsgServiceVerifiables());
    }
    // Without an events manager the gathered errors are not sent.
    if (resultat)
        if (TMulticastEventsManager* g = DonnerGestionnaireEvenementsServices())
            g->Event<TErreurVerificationEvent>().Invoquer(resultat.get());
    // The result is null even when problems were found: they leave through the event, not through
    // the caller.
    return {};
}

// ---------------------------------------------------------------------------------------------

IServiceSarvex* TSingletonVerifiables::DonnerService(bool ACreer)
{
    // With ACreer false this is a plain query, which answers null while no service exists.
    if (!GServiceVerifiables && ACreer) {
        GServiceVerifiables = Creer<TServiceVerifiables>(verification::NomServiceVerifiables());
        TServicesApplication::Ajouter(GServiceVerifiables.get(), TypeGenreServiceApplication::S_Defaut, TypePriorite::PS_2, true);
        AjouterClasse<TSingletonVerifiables>();
        // Does nothing without a Qt application or when the filter is already there.
        InstallerFiltreEntreeUtilisateur();
    }
    // The global keeps ownership, so the pointer must not be used after FinaliserClasse.
    return GServiceVerifiables.get();
}

void TSingletonVerifiables::FinaliserClasse()
{
    // Moving the service into a local empties the global first, then the service is withdrawn
    // while still alive and freed as the statement ends. A second call finds nothing to do.
    if (Possede<TServiceVerifiables> s = std::move(GServiceVerifiables))
        TServicesApplication::Enlever(s.get());
}

} // namespace orv
