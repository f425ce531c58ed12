#pragma once
// The news request, run once per run on a worker thread so that the start-up never waits for the
// network: it reads the cache, asks the service, and rewrites the cache from the answer. What the
// worker writes lives in a shared state that outlives the manager: a manager that goes away only
// marks the state abandoned (waiting for the worker to leave the cache write) and lets go of it;
// the worker then never writes and frees the state with its last reference.
//
//   auto etat = std::make_shared<TEtatRequeteInfosDyn>();
//   etat->DefinirAvisFin(contexte, [] { ... });   // runs on contexte's thread once the worker is done
//   LancerRequeteInfosDyn(parametres, etat);
//   etat->Termine();            // the cache may be read
//
// Threads: the state is shared by the worker and the user-interface thread (its members say how).
// The end notice is posted, never called on the worker: whoever handles it may free the state's
// lock, since the worker has left it by then.

#include "app/infosdyn/ReglagesServiceEditeur.h"

#include "data/utilisateurs/InfosDynamiques.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QObject;

namespace orv {

class TEtatRequeteInfosDyn
{
public:
    // Held by the worker while it writes the cache.
    std::mutex Verrou;

    bool Termine() const { return FTermine.load(); }
    bool Abandonnee() const { return FAbandon.load(); }
    // The manager lets go: waits for a cache write under way, then the worker writes nothing more
    // and posts no end notice.
    void Abandonner();
    // The end notice: posted to AContexte's thread (queued) when the worker ends, unless the
    // state was abandoned before. Set before the worker starts.
    void DefinirAvisFin(QObject* AContexte, std::function<void()> AAvis);
    // Waits until the worker ended; false on time-out.
    bool AttendreFin(int32_t AMs);
    // The worker's end: marks the state ended, then posts the end notice.
    void Terminer();

private:
    std::atomic<bool> FTermine{false};
    std::atomic<bool> FAbandon{false};
    std::mutex FVerrouFin;
    std::condition_variable FFin;
    // Guarded by FVerrouFin: the manager clears them before its context goes.
    QObject* FContexteFin = nullptr;
    std::function<void()> FAvisFin;
};

struct TParametresRequeteInfosDyn
{
    TReglagesServiceEditeur Reglages;
    // The address to call (the settings' one when empty).
    QString Adresse;
    QString FichierCache;
    TypeDemandeInfosDynamiques Demande;
};

// Starts the worker over the state given (its end notice already set).
void LancerRequeteInfosDyn(TParametresRequeteInfosDyn AParametres, std::shared_ptr<TEtatRequeteInfosDyn> AEtat);

} // namespace orv
