/*
 * Keeps large freed blocks in free lists shared by the whole process and hands them out again for
 * an identical size and alignment. Allocation tries the reserve first, then the heap; release
 * fills the reserve up to its cap, then frees. One mutex guards the lists and their byte total.
 */
#include "data/stockagexi/ReserveBlocs.h"

#include <map>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace orv {

namespace {

struct TReserveBlocs
{
    std::mutex Verrou;
    // The kept blocks by (size, alignment), the last given back first.
    std::map<std::pair<size_t, size_t>, std::vector<void*>> Libres;
    size_t Octets = 0;

    ~TReserveBlocs() { Vider(); }

    // Takes no lock itself: ViderReserveBlocs already holds the mutex, which is not recursive.
    void Vider() noexcept
    {
        for (auto& [cle, blocs] : Libres)
            for (void* b : blocs)
                ::operator delete(b, std::align_val_t(cle.second));
        Libres.clear();
        Octets = 0;
    }
};

TReserveBlocs& Reserve()
{
    // Never destroyed before the allocators of other static objects that give their blocks back.
    static TReserveBlocs* reserve = new TReserveBlocs;
    return *reserve;
}

} // namespace

void* AllouerBlocReserve(size_t AOctets, size_t AAlignement)
{
    if (AOctets >= OctetsBlocReserveMin) {
        TReserveBlocs& r = Reserve();
        const std::lock_guard<std::mutex> verrou(r.Verrou);
        const auto it = r.Libres.find({AOctets, AAlignement});
        // A list emptied by earlier requests stays in the map, so finding the key is not enough.
        if (it != r.Libres.end() && !it->second.empty()) {
            void* b = it->second.back();
            it->second.pop_back();
            r.Octets -= AOctets;
            return b;
        }
    }
    // Reached with the lock released; throws std::bad_alloc when memory runs out.
    return ::operator new(AOctets, std::align_val_t(AAlignement));
}

// Size and alignment must match the allocation, since they choose the list the block is later
// served from.
void LibererBlocReserve(void* ABloc, size_t AOctets, size_t AAlignement) noexcept
{
    if (!ABloc)
        return;
    if (AOctets >= OctetsBlocReserveMin) {
        TReserveBlocs& r = Reserve();
        const std::lock_guard<std::mutex> verrou(r.Verrou);
        // Blocks of 16 KB fill the 32 MB cap at 2048; the next one is freed.
        if (r.Octets + AOctets <= OctetsReserveBlocsMax) {
            try {
                r.Libres[{AOctets, AAlignement}].push_back(ABloc);
                // Counted only once the block is stored, so a failed insertion leaves the total
                // right.
                r.Octets += AOctets;
                return;
            } catch (...) {
                // No room to note it: freed below.
            }
        }
    }
    ::operator delete(ABloc, std::align_val_t(AAlignement));
}

size_t OctetsReserveBlocs() noexcept
{
    TReserveBlocs& r = Reserve();
    const std::lock_guard<std::mutex> verrou(r.Verrou);
    return r.Octets;
}

void ViderReserveBlocs() noexcept
{
    TReserveBlocs& r = Reserve();
    const std::lock_guard<std::mutex> verrou(r.Verrou);
    r.Vider();
}

} // namespace orv
