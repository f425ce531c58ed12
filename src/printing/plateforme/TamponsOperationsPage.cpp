#include "printing/plateforme/TamponsOperationsPage.h"

#include <array>
#include <bit>
#include <new>
#include <vector>

namespace orv {

namespace {

// The size classes: 2^k bytes for k up to 47 (a buffer is rounded up to its class; the
// rounding is address space only, the pages never written are never mapped).
constexpr int NombreClasses = 48;

struct TPoolTampons
{
    std::array<std::vector<void*>, NombreClasses> Libres;
    size_t Octets = 0;

    ~TPoolTampons() { Vider(); }

    void Vider() noexcept
    {
        for (std::vector<void*>& libres : Libres) {
            for (void* t : libres)
                ::operator delete(t);
            libres.clear();
        }
        Octets = 0;
    }
};

TPoolTampons& Pool()
{
    thread_local TPoolTampons pool;
    return pool;
}

int ClasseDe(size_t AOctets)
{
    return std::bit_width(AOctets - 1);
}

} // namespace

void* AllouerTamponOperations(size_t AOctets)
{
    if (AOctets < OctetsTamponPoolMin)
        return ::operator new(AOctets);
    const int classe = ClasseDe(AOctets);
    if (classe >= NombreClasses)
        throw std::bad_alloc();
    TPoolTampons& pool = Pool();
    std::vector<void*>& libres = pool.Libres[size_t(classe)];
    if (!libres.empty()) {
        void* t = libres.back();
        libres.pop_back();
        pool.Octets -= size_t(1) << classe;
        return t;
    }
    return ::operator new(size_t(1) << classe);
}

void LibererTamponOperations(void* ATampon, size_t AOctets) noexcept
{
    if (!ATampon)
        return;
    if (AOctets < OctetsTamponPoolMin) {
        ::operator delete(ATampon);
        return;
    }
    const int classe = ClasseDe(AOctets);
    const size_t taille = size_t(1) << classe;
    TPoolTampons& pool = Pool();
    if (pool.Octets + taille <= OctetsTamponsGardesMax) {
        try {
            pool.Libres[size_t(classe)].push_back(ATampon);
            pool.Octets += taille;
            return;
        } catch (...) {
            // No room to note it: freed below.
        }
    }
    ::operator delete(ATampon);
}

size_t OctetsTamponsGardes() noexcept
{
    return Pool().Octets;
}

void LibererTamponsGardes() noexcept
{
    Pool().Vider();
}

} // namespace orv
