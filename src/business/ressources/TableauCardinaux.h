#pragma once
// TTableauCardinaux: a growable list of article numbers whose positions count from 1, used as a
// numbered slot table (the rooms chosen for a room group, by row). Every range error raises
// ETableauCardinauxError with the offending value and leaves the table as it was:
//   a position outside 1..Count (1..Count+1 for Insert)  "Indice de liste hors limites (%d)"
//   a capacity below Count or beyond the bound           "Capacité de liste hors limites (%d)"
//   a negative count or one beyond the bound             "Compte de liste hors limites (%d)"
//
//   TTableauCardinaux salles;
//   salles.SetCount(100);          // 100 empty slots
//   salles.SetElement(1, labo1);
//   salles.GetElement(0);          // raises: Indice de liste hors limites (0)
//
// The capacity is kept by the table itself (not left to the vector) so that its growth is the
// same on every platform: +4 up to 8, +16 up to 64, then a quarter of itself.

#include "platform/rtl/Exception.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

ORV_DECLARER_EXCEPTION(ETableauCardinauxError, Exception)

class TTableauCardinaux
{
public:
    // Negative when the first sorts first, 0 when equal.
    using TComparaison = std::function<int32_t(uint32_t, uint32_t)>;

    int32_t Count() const { return int32_t(FElements.size()); }
    // New slots are 0; the capacity rises to the count when needed.
    void SetCount(int32_t ACount);
    int32_t Capacity() const { return FCapacite; }
    void SetCapacity(int32_t ACapacite);

    uint32_t GetElement(int32_t AIndex) const;
    void SetElement(int32_t AIndex, uint32_t AValeur);
    uint32_t First() const { return GetElement(1); }
    uint32_t Last() const { return GetElement(Count()); }

    // Appends; answers the new element's position.
    int32_t Add(uint32_t AValeur);
    // Inserts at AIndex (1..Count+1), the following elements moving up.
    void Insert(int32_t AIndex, uint32_t AValeur);
    void Delete(int32_t AIndex);
    void Exchange(int32_t AIndex1, int32_t AIndex2);
    // Nothing when the positions are equal, even out of range.
    void Move(int32_t ACourant, int32_t ANouveau);
    // The position of the first equal element, -1 when absent.
    int32_t IndexOf(uint32_t AValeur) const;
    // Deletes the first equal element; its position, -1 when absent.
    int32_t Remove(uint32_t AValeur);
    // Grows when full; answers the table.
    TTableauCardinaux& Expand();
    void Clear();
    void Sort(const TComparaison& AComparer);

    // The bound of every count, capacity and position.
    static constexpr int32_t MaxElements = 0x7FFFFFF;

private:
    void VerifierIndice(int32_t AIndex) const;
    void AugmenterCapacite();
    void TriRapide(int32_t AGauche, int32_t ADroite, const TComparaison& AComparer);

    std::vector<uint32_t> FElements;
    int32_t FCapacite = 0;
};

} // namespace orv
