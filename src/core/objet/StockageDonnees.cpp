/*
 * Gives each thread its own data object, kept in a list behind a mutex, and later recognises the
 * threads that have ended. A thread_local sentinel shares its end marker with the identities
 * stored in the entries. GetDonnees adds the calling thread's entry on first request, Nettoyer
 * removes those of ended threads and passes their data on, and DetruireEntrees frees what remains.
 * Derived classes choose what is created and how it is freed or recovered.
 */
#include "core/objet/StockageDonnees.h"
#include "platform/rtl/Possede.h"

#include <algorithm>

namespace orv {

namespace {
// Lives as long as its thread: its destructor, run at thread exit, marks the thread ended for
// every identity handed out.
struct TSentinelleThread
{
    // Shared because identities outlive the thread and read the marker after the sentinel is gone.
    std::shared_ptr<std::atomic<bool>> Termine = std::make_shared<std::atomic<bool>>(false);
    ~TSentinelleThread() { Termine->store(true, std::memory_order_release); }
};
thread_local TSentinelleThread GSentinelle;
} // namespace

TIdentiteThread TIdentiteThread::Courant()
{
    TIdentiteThread t;
    t.FId = std::this_thread::get_id();
    t.FTermine = GSentinelle.Termine;
    return t;
}

bool TIdentiteThread::EstThreadCourant() const
{
    return FId == std::this_thread::get_id() && FTermine == GSentinelle.Termine;
}

TStockageParThread::~TStockageParThread()
{
    DetruireEntrees();
}

TObject* TStockageParThread::GetDonnees()
{
    std::lock_guard<std::mutex> verrou(FVerrou);
    for (const auto& e : FObjetsParThread)
        if (e->GetEstThreadCourant())
            return e->Objet();
    // Runs under the lock, which is not recursive: an override must not call GetDonnees.
    TObject* donnees = CreerDonnees();
    FObjetsParThread.push_back(FairePossede<TObjetDeThread>(TIdentiteThread::Courant(), donnees));
    return donnees;
}

void TStockageParThread::Nettoyer()
{
    QList<TObject*> misesDeCote;
    {
        std::lock_guard<std::mutex> verrou(FVerrou);
        auto fin = std::remove_if(FObjetsParThread.begin(), FObjetsParThread.end(),
                                  [&](const Possede<TObjetDeThread>& e) {
                                      if (!e->GetEstThreadTermine())
                                          return false;
                                      // Noted before the entry goes; entries do not own their
                                      // data, so erasing them leaves it alive.
                                      misesDeCote.append(e->Objet());
                                      return true;
                                  });
        FObjetsParThread.erase(fin, FObjetsParThread.end());
    }
    // Outside the lock: recovering may ask for the calling thread's own data.
    if (!misesDeCote.isEmpty())
        RecupererDonneesThreadsTermines(misesDeCote);
}

int32_t TStockageParThread::GetNombreThreads() const
{
    std::lock_guard<std::mutex> verrou(FVerrou);
    return static_cast<int32_t>(FObjetsParThread.size());
}

void TStockageParThread::LibererDonnees(TObject* ADonnees, bool, bool)
{
    delete ADonnees;
}

void TStockageParThread::RecupererDonneesThreadsTermines(const QList<TObject*>& ADonnees)
{
    for (TObject* d : ADonnees)
        LibererDonnees(d, false, true);
}

void TStockageParThread::DetruireEntrees()
{
    std::lock_guard<std::mutex> verrou(FVerrou);
    for (const auto& e : FObjetsParThread)
        LibererDonnees(e->Objet(), e->GetEstThreadCourant(), e->GetEstThreadTermine());
    // Leaves nothing for the base destructor, whose own call then frees nothing twice.
    FObjetsParThread.clear();
}

TStockageObjetsParThread::~TStockageObjetsParThread()
{
    // Once this destructor ends, virtual calls no longer reach this class's LibererDonnees.
    DetruireEntrees();
}

TObject* TStockageObjetsParThread::CreerDonnees()
{
    return new TListeObjets(FOwnsObjects);
}

void TStockageObjetsParThread::LibererDonnees(TObject* ADonnees, bool AEstThreadCourant,
                                              bool AEstThreadTermine)
{
    auto* liste = static_cast<TListeObjets*>(ADonnees);
    // The list is deleted but its objects are left to the thread still running.
    if (!AEstThreadCourant && !AEstThreadTermine)
        liste->SetOwnsObjects(false);
    delete liste;
}

void TStockageObjetsParThread::RecupererDonneesThreadsTermines(const QList<TObject*>& ADonnees)
{
    if (FOwnsObjects && !ADonnees.isEmpty()) {
        auto* mienne = static_cast<TListeObjets*>(GetDonnees());
        for (TObject* d : ADonnees) {
            auto* liste = static_cast<TListeObjets*>(d);
            // An object already in the list is not added again, as an owning list would then hold
            // it twice.
            for (TObject* o : *liste)
                if (mienne->IndexOf(o) < 0)
                    mienne->Add(o);
            // The objects now belong to mienne, so deleting the old list must not free them.
            liste->SetOwnsObjects(false);
        }
    }
    for (TObject* d : ADonnees)
        LibererDonnees(d, false, true);
}

TStockageInterfacesParThread::~TStockageInterfacesParThread()
{
    DetruireEntrees();
}

TObject* TStockageInterfacesParThread::CreerDonnees()
{
    return new TListeInterfaces();
}

} // namespace orv
