#pragma once
// Storages of the working data of a service: one object list or interface list for the whole
// process, or one per thread so that a service reached from several threads gives each thread its
// own collection. Per-thread storages recognise threads that have ended and hand their data
// back (Nettoyer).
//
//   TStockageObjetsParThread stockage(this, true);
//   auto* liste = static_cast<TListeObjets*>(stockage.GetDonnees());   // this thread's own
//   ...
//   stockage.Nettoyer();   // objects of ended threads move to the calling thread's list

#include "core/objet/Interface.h"
#include "core/objet/ListeObjets.h"
#include "platform/rtl/Possede.h"

#include <QList>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace orv {

class TStockageDonnees : public TObject
{
public:
    explicit TStockageDonnees(TObject* AProprietaire) : FProprietaire(AProprietaire) {}
    TStockageDonnees(const TStockageDonnees&) = delete;
    TStockageDonnees& operator=(const TStockageDonnees&) = delete;

    // The object that owns the storage (a service frees its storage only when it owns it).
    TObject* Proprietaire() const { return FProprietaire; }

    virtual TObject* GetDonnees() = 0;
    virtual void Nettoyer() {}

private:
    TObject* FProprietaire;
};

// One object list for the whole process.
class TStockageObjets : public TStockageDonnees
{
public:
    TStockageObjets(TObject* AProprietaire, bool AOwnsObjects)
        : TStockageDonnees(AProprietaire), FObjets(AOwnsObjects) {}
    TObject* GetDonnees() override { return &FObjets; }

private:
    TListeObjets FObjets;
};

// One interface list for the whole process.
class TStockageInterfaces : public TStockageDonnees
{
public:
    explicit TStockageInterfaces(TObject* AProprietaire) : TStockageDonnees(AProprietaire) {}
    TObject* GetDonnees() override { return &FInterfaces; }

private:
    TListeInterfaces FInterfaces;
};

// The identity of a thread, which can tell afterwards whether that thread has ended.
class TIdentiteThread
{
public:
    // The calling thread's identity.
    static TIdentiteThread Courant();

    // The system gives the identifier of an ended thread to later threads: the end marker,
    // unique to each thread, tells a new thread apart from an ended one that had its identifier.
    bool EstThreadCourant() const;
    // Set by the thread itself as it ends, read by any other thread.
    bool EstTermine() const { return FTermine->load(std::memory_order_acquire); }

private:
    std::thread::id FId;
    std::shared_ptr<const std::atomic<bool>> FTermine;
};

// One entry of a per-thread storage: a thread and its data object (not owned by the entry).
class TObjetDeThread : public TObject
{
public:
    TObjetDeThread(const TIdentiteThread& AHandleThread, TObject* AObjet)
        : FHandleThread(AHandleThread), FObjet(AObjet) {}
    TObject* Objet() const { return FObjet; }
    bool GetEstThreadCourant() const { return FHandleThread.EstThreadCourant(); }
    bool GetEstThreadTermine() const { return FHandleThread.EstTermine(); }

private:
    TIdentiteThread FHandleThread;
    TObject* FObjet;
};

class TStockageParThread : public TStockageDonnees
{
public:
    explicit TStockageParThread(TObject* AProprietaire) : TStockageDonnees(AProprietaire) {}
    // Derived destructors call DetruireEntrees first, while their LibererDonnees still applies.
    ~TStockageParThread() override;

    // The calling thread's data object, created on its first request.
    TObject* GetDonnees() override;
    // Drops the entries of ended threads and hands their data to RecupererDonneesThreadsTermines.
    void Nettoyer() override;
    int32_t GetNombreThreads() const;

protected:
    virtual TObject* CreerDonnees() = 0;
    // Frees the data object (here, whoever the thread).
    virtual void LibererDonnees(TObject* ADonnees, bool AEstThreadCourant, bool AEstThreadTermine);
    // Given the data objects of ended threads; here each is freed as not the calling thread's.
    virtual void RecupererDonneesThreadsTermines(const QList<TObject*>& ADonnees);
    // Frees every entry with LibererDonnees; the destructors of derived classes call it.
    void DetruireEntrees();

private:
    mutable std::mutex FVerrou;
    std::vector<Possede<TObjetDeThread>> FObjetsParThread;
};

// Per-thread object lists, owning their objects when AOwnsObjects is set.
class TStockageObjetsParThread : public TStockageParThread
{
public:
    TStockageObjetsParThread(TObject* AProprietaire, bool AOwnsObjects)
        : TStockageParThread(AProprietaire), FOwnsObjects(AOwnsObjects) {}
    ~TStockageObjetsParThread() override;

protected:
    TObject* CreerDonnees() override;
    // Objects of a thread that still runs are never freed by another thread.
    void LibererDonnees(TObject* ADonnees, bool AEstThreadCourant, bool AEstThreadTermine) override;
    // The calling thread's list takes over the objects of the ended threads.
    void RecupererDonneesThreadsTermines(const QList<TObject*>& ADonnees) override;

private:
    bool FOwnsObjects;
};

// Per-thread interface lists.
class TStockageInterfacesParThread : public TStockageParThread
{
public:
    explicit TStockageInterfacesParThread(TObject* AProprietaire) : TStockageParThread(AProprietaire) {}
    ~TStockageInterfacesParThread() override;

protected:
    TObject* CreerDonnees() override;
};

} // namespace orv
