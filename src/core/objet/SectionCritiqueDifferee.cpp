#include "core/objet/SectionCritiqueDifferee.h"

#include <new>
#include <thread>

namespace orv {

void TypeSectionCritiqueDifferee::Entrer()
{
    FEtat.fetch_add(1, std::memory_order_acq_rel);
    for (;;) {
        uint32_t etat = FEtat.load(std::memory_order_acquire);
        if (etat & Cree)
            break;
        if ((etat & MasqueCreateurs) == 0) {
            // Nobody builds or deletes it: become the lone creator by one exchange from the state
            // just seen. A waiter never holds a creator mark while it waits, so two waiters
            // cannot keep each other out for ever.
            if (FEtat.compare_exchange_weak(etat, etat + UnCreateur, std::memory_order_acq_rel)) {
                new (FSection) std::recursive_mutex();
                FEtat.fetch_add(Cree - UnCreateur, std::memory_order_acq_rel);
                break;
            }
            continue;
        }
        // Being built or deleted by another thread: wait for it.
        std::this_thread::yield();
    }
    Section().lock();
}

void TypeSectionCritiqueDifferee::Sortir()
{
    Section().unlock();
    FEtat.fetch_sub(1, std::memory_order_acq_rel);
    uint32_t attendu = Cree | RetraitDemande;
    // Retire only when the state is exactly "created, retirement requested, nobody inside, nobody
    // creating"; the creator mark taken meanwhile keeps any new Entrer waiting for the deletion.
    if (FEtat.compare_exchange_strong(attendu, RetraitDemande | UnCreateur, std::memory_order_acq_rel)) {
        Section().~recursive_mutex();
        FEtat.fetch_sub(UnCreateur, std::memory_order_acq_rel);
    }
}

void TypeSectionCritiqueDifferee::Finaliser()
{
    if (!FFinalisationDemandee.exchange(true, std::memory_order_acq_rel))
        FEtat.fetch_add(RetraitDemande, std::memory_order_acq_rel);
}

} // namespace orv
