#pragma once
// TTableauCardinaux: a growable list of article numbers whose positions count from 1, used as a
// numbered slot table (the rooms chosen for a room group, by row). A position outside 1..Count
// raises ETableauCardinauxError "Indice de liste hors limites (<position>)".
//
//   TTableauCardinaux salles;
//   salles.SetCount(100);          // 100 empty slots
//   salles.SetElement(1, labo1);
//   salles.GetElement(0);          // raises: Indice de liste hors limites (0)

#include "platform/rtl/Exception.h"

#include <cstdint>
#include <vector>

namespace orv {

ORV_DECLARER_EXCEPTION(ETableauCardinauxError, Exception)

class TTableauCardinaux
{
public:
    int32_t Count() const { return int32_t(FElements.size()); }
    // New slots are 0; a negative count or one beyond the bound raises.
    void SetCount(int32_t ACount);
    uint32_t GetElement(int32_t AIndex) const;
    void SetElement(int32_t AIndex, uint32_t AValeur);
    // Appends; answers the new element's position.
    int32_t Add(uint32_t AValeur);
    // The position of the first equal element, -1 when absent.
    int32_t IndexOf(uint32_t AValeur) const;
    void Clear() { FElements.clear(); }

    // The bound of every count and position.
    static constexpr int32_t MaxElements = 0x7FFFFFF;

private:
    void VerifierIndice(int32_t AIndex) const;

    std::vector<uint32_t> FElements;
};

} // namespace orv
