#pragma once
// The buffers of the recorded pages' operation lists, drawn from a pool of the calling thread.
// A page's list grows by doubling as the page is drawn, and every page of a report is kept
// until the report frees them: without the pool, each doubling takes fresh memory from the
// system (the buffers are large, so the C library maps and unmaps them) whose every page is
// faulted in as it is written, and the buffers freed when the preview closes go back to the
// system to be faulted in again at the next preview. The pool keeps the freed buffers, by size
// class (powers of two), up to OctetsTamponsGardesMax bytes a thread, and hands them out again:
// the next page's growth reuses the buffers the page before outgrew, the next preview the pages
// the last one freed.
//
//   std::vector<TOperationPage, TAllocateurOperations<TOperationPage>> ops;   // as a vector

#include <cstddef>

namespace orv {

// Buffers below this size come from the general heap as they are (the C library keeps those).
inline constexpr size_t OctetsTamponPoolMin = size_t(64) << 10;
// The cap on the bytes a thread's pool keeps: the operation lists of some twenty dense pages
// (1 to 2 MiB each), the preview of a long list; what a longer one frees beyond it goes back to
// the system. The pool never holds more than the pages once held together.
inline constexpr size_t OctetsTamponsGardesMax = size_t(32) << 20;

// A buffer of at least AOctets bytes (aligned as operator new aligns), kept in the pool or new.
void* AllouerTamponOperations(size_t AOctets);
// Gives back a buffer AllouerTamponOperations(AOctets) handed out, on any thread.
void LibererTamponOperations(void* ATampon, size_t AOctets) noexcept;
// The bytes the calling thread's pool keeps.
size_t OctetsTamponsGardes() noexcept;
// Frees the calling thread's kept buffers.
void LibererTamponsGardes() noexcept;

template <class T>
struct TAllocateurOperations
{
    using value_type = T;

    TAllocateurOperations() = default;
    template <class U>
    TAllocateurOperations(const TAllocateurOperations<U>&) noexcept
    {
    }

    T* allocate(size_t ANombre) { return static_cast<T*>(AllouerTamponOperations(ANombre * sizeof(T))); }
    void deallocate(T* ATampon, size_t ANombre) noexcept { LibererTamponOperations(ATampon, ANombre * sizeof(T)); }

    friend bool operator==(const TAllocateurOperations&, const TAllocateurOperations&) { return true; }
};

} // namespace orv
