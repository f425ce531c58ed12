#include "core/objet/SectionCritiqueDifferee.h"

#include <new>
#include <thread>

namespace orv {

void TypeSectionCritiqueDifferee::Entrer()
{
    FEtat.fetch_add(1, std::memory_order_acq_rel);
    while ((FEtat.load(std::memory_order_acquire) & Cree) == 0) {
        const uint32_t avant = FEtat.fetch_add(UnCreateur, std::memory_order_acq_rel);
        // Only a lone creator builds the section, and only when nobody built it between the
        // test above and its registration as creator: two threads never both build it.
        if ((avant & MasqueCreateurs) == 0 && (avant & Cree) == 0) {
            new (FSection) std::recursive_mutex();
            FEtat.fetch_add(Cree, std::memory_order_acq_rel);
        } else {
            std::this_thread::yield();
        }
        FEtat.fetch_sub(UnCreateur, std::memory_order_acq_rel);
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
