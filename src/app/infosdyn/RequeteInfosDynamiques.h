#pragma once
// The news request, run once per run on a worker thread so that the start-up never waits for the
// network: it reads the cache, asks the service, and rewrites the cache from the answer. What the
// worker writes lives in a shared state that outlives the manager: a manager that goes away only
// marks the state abandoned (waiting for the worker to leave the cache write) and lets go of it;
// the worker then never writes and frees the state with its last reference.
//
//   std::shared_ptr<TEtatRequeteInfosDyn> etat = LancerRequeteInfosDyn(parametres);
//   etat->Termine();            // the cache may be read
//
// Threads: the state is shared by the worker and the user-interface thread (its members say how).

#include "app/infosdyn/ReglagesServiceEditeur.h"

#include "data/utilisateurs/InfosDynamiques.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace orv {

class TEtatRequeteInfosDyn
{
public:
    // Held by the worker while it writes the cache.
    std::mutex Verrou;

    bool Termine() const { return FTermine.load(); }
    bool Abandonnee() const { return FAbandon.load(); }
    // The manager lets go: waits for a cache write under way, then the worker writes nothing more.
    void Abandonner();
    // Waits until the worker ended; false on time-out.
    bool AttendreFin(int32_t AMs);
    // The worker's end.
    void Terminer();

private:
    std::atomic<bool> FTermine{false};
    std::atomic<bool> FAbandon{false};
    std::mutex FVerrouFin;
    std::condition_variable FFin;
};

struct TParametresRequeteInfosDyn
{
    TReglagesServiceEditeur Reglages;
    // The address to call (the settings' one when empty).
    QString Adresse;
    QString FichierCache;
    TypeDemandeInfosDynamiques Demande;
};

// Starts the worker; the answer is its state.
std::shared_ptr<TEtatRequeteInfosDyn> LancerRequeteInfosDyn(TParametresRequeteInfosDyn AParametres);

} // namespace orv
