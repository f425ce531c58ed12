/*
 * Holds one 32-bit seed in a single atomic shared by the whole process. Both draws go through the
 * same advance step before scaling the new state, while reading or setting the seed touches the
 * atomic directly.
 */
#include "platform/rtl/Random.h"

#include <atomic>

namespace orv {

namespace {

constexpr uint32_t Multiplicateur = 134775813u; // 0x08088405

std::atomic<uint32_t>& Etat()
{
    static std::atomic<uint32_t> etat{0};
    return etat;
}

// Advances the state once and answers the new one.
uint32_t Avancer()
{
    std::atomic<uint32_t>& etat = Etat();
    uint32_t courant = etat.load(std::memory_order_relaxed);
    uint32_t suivant = 0;
    // A failed exchange reloads courant, so suivant must be recomputed from it on each pass;
    // otherwise two threads could answer the same step.
    do
        suivant = courant * Multiplicateur + 1u;
    while (!etat.compare_exchange_weak(courant, suivant, std::memory_order_relaxed));
    return suivant;
}

} // namespace

int32_t RandSeed()
{
    return static_cast<int32_t>(Etat().load(std::memory_order_relaxed));
}

void SetRandSeed(int32_t ASeed)
{
    Etat().store(static_cast<uint32_t>(ASeed), std::memory_order_relaxed);
}

uint32_t Random(uint32_t ALimite)
{
    // Widened to 64 bits before multiplying, or the high half would be lost: state 134775814 with
    // limit 65536 gives 2056.
    return static_cast<uint32_t>((uint64_t(Avancer()) * ALimite) >> 32);
}

double Random()
{
    return double(Avancer()) / 4294967296.0;
}

} // namespace orv
