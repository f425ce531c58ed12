#pragma once
// TypeSectionCritiqueDifferee: a recursive critical section that creates itself at its first use
// and can be retired at program end. It is meant for process-wide variables:
//
//   constinit TypeSectionCritiqueDifferee GVerrou;   // all zero: nothing created yet
//   GVerrou.Entrer(); ... GVerrou.Sortir();
//   GVerrou.Finaliser();   // at shutdown: deleted by the next Sortir that leaves nobody inside
//
// It needs no constructor or destructor, so it can be used from any initialisation or
// finalisation code whatever the order in which those run. Every state change is an atomic add
// or compare-and-exchange on one 32-bit word:
//   bits 0-19  threads inside or waiting      bits 20-29  threads busy creating the section
//   bit 30     created                        bit 31      retirement requested

#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>

namespace orv {

struct TypeSectionCritiqueDifferee
{
    static constexpr uint32_t MasqueThreads = 0x000FFFFFu;
    static constexpr uint32_t UnCreateur = 1u << 20;
    static constexpr uint32_t MasqueCreateurs = 0x3FF00000u;
    static constexpr uint32_t Cree = 1u << 30;
    static constexpr uint32_t RetraitDemande = 1u << 31;

    void Entrer();
    void Sortir();
    // Requests retirement, once: the section is deleted by the next Sortir that leaves no
    // thread behind; an Entrer after that creates it again.
    void Finaliser();

    bool EstCree() const { return (FEtat.load(std::memory_order_acquire) & Cree) != 0; }
    uint32_t Etat() const { return FEtat.load(std::memory_order_acquire); }

    // The system section, built in place in this record when created.
    alignas(std::recursive_mutex) unsigned char FSection[sizeof(std::recursive_mutex)] = {};
    std::atomic<uint32_t> FEtat{0};
    std::atomic<bool> FFinalisationDemandee{false};

private:
    std::recursive_mutex& Section() { return *std::launder(reinterpret_cast<std::recursive_mutex*>(FSection)); }
};

// Holds a lazy section for the duration of a scope.
class TVerrouSectionDifferee
{
public:
    explicit TVerrouSectionDifferee(TypeSectionCritiqueDifferee& s) : FSection(s) { FSection.Entrer(); }
    ~TVerrouSectionDifferee() { FSection.Sortir(); }
    TVerrouSectionDifferee(const TVerrouSectionDifferee&) = delete;
    TVerrouSectionDifferee& operator=(const TVerrouSectionDifferee&) = delete;

private:
    TypeSectionCritiqueDifferee& FSection;
};

} // namespace orv
