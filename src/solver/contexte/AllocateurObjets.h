#pragma once
// A block allocator of one class of solver objects: each object is built in place in a zeroed
// element and destroyed when released or when the allocator goes, so that the thousands of
// resources and cousinages of an evaluation cost no heap call each and are released at once.
//
//   TAllocateurObjets<TCousinageOV> a;      // 50 objects per block
//   TCousinageOV* c = a.Nouveau();          // owned by the allocator

#include "data/stockagexi/AllocateurParBloc.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace orv {

inline constexpr int32_t ObjetsSolveurParBloc = 50;

template <class T>
class TAllocateurObjets
{
public:
    explicit TAllocateurObjets(int32_t AParBloc = ObjetsSolveurParBloc)
        : FAllocateur(int32_t(sizeof(T)), true, AParBloc, &Construire, &Detruire, nullptr,
                      int32_t(std::max(alignof(T), alignof(void*))))
    {
    }

    T* Nouveau() { return static_cast<T*>(FAllocateur.AllouerObjet()); }
    // Destroys every object; the blocks stay for the next ones.
    void ToutDetruire() { FAllocateur.DetruireTousLesObjets(); }
    int32_t NbObjetsAlloues() const { return FAllocateur.NbElemsAlloues(); }

private:
    static void Construire(const void*, void* AObjet) { ::new (AObjet) T(); }
    static void Detruire(const void*, void* AObjet) { static_cast<T*>(AObjet)->~T(); }

    TAllocateurRawObjects FAllocateur;
};

} // namespace orv
