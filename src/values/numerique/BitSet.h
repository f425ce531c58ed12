#pragma once
// Long bit sets: arrays of 32-bit words used as sets of small numbers of any size (the cells
// selected or occupied in the timetable grids). Element e lives in word e div 32 at bit e mod 32.
// The operations take the words as a span, so a set can never be read or written past its end.

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace orv {

// An element of one 32-bit word: 0..31.
using TypeBitSetInterval = uint8_t;

// One 32-bit word of a long bit set; element k at bit k.
struct BitSet
{
    uint32_t Bits = 0;

    bool Contient(TypeBitSetInterval k) const { return k < 32 && ((Bits >> k) & 1u) != 0; }
    void Inclure(TypeBitSetInterval k) { if (k < 32) Bits |= (1u << k); }
    void Exclure(TypeBitSetInterval k) { if (k < 32) Bits &= ~(1u << k); }

    friend bool operator==(BitSet a, BitSet b) { return a.Bits == b.Bits; }
};
static_assert(sizeof(BitSet) == 4, "a bit-set word is stored as 4 bytes");

// A long bit set that owns its storage.
using TypeOccupation = std::vector<BitSet>;

// Number of words that hold a set of the given number of elements.
constexpr int32_t NombreMotsBitSet(int32_t ANombreElements)
{
    return ANombreElements <= 0 ? 0 : (ANombreElements + 31) / 32;
}

class TMethodesBitSet
{
public:
    TMethodesBitSet() = delete;

    static void Clear(std::span<BitSet> ASet);
    static bool IsEmpty(std::span<const BitSet> ASet);
    // Clears the set, then sets AFirst..ALast (nothing more when ALast < AFirst).
    // Raises ERangeError when ALast lies past the end of the set.
    static void Fill(std::span<BitSet> ASet, uint16_t AFirst, uint16_t ALast);

    // Writing an element past the end of the set raises ERangeError; reading one answers false.
    static void IncludeBit(std::span<BitSet> ASet, uint16_t ABit);
    static void ExcludeBit(std::span<BitSet> ASet, uint16_t ABit);
    static void IncludeOrExcludeBit(std::span<BitSet> ASet, uint16_t ABit, bool AInclude);
    static bool BitIsIncluded(std::span<const BitSet> ASet, uint16_t ABit);

    // R := A op B, word by word; R may be A or B. All three must hold the same number of words
    // (ERangeError otherwise).
    static void DoUnionWith(std::span<const BitSet> A, std::span<const BitSet> B, std::span<BitSet> R);
    static void DoIntersectionWith(std::span<const BitSet> A, std::span<const BitSet> B, std::span<BitSet> R);
    static void SubstractWith(std::span<const BitSet> A, std::span<const BitSet> B, std::span<BitSet> R);
    static void DoXORWith(std::span<const BitSet> A, std::span<const BitSet> B, std::span<BitSet> R);

    static bool IntersectWith(std::span<const BitSet> A, std::span<const BitSet> B);
    static bool IsEqualTo(std::span<const BitSet> A, std::span<const BitSet> B);
    static bool IsSubsetOf(std::span<const BitSet> A, std::span<const BitSet> B);

    // Lowest, respectively highest, element set; 0 when none is (as when only element 0 is).
    static int32_t FirstBit(std::span<const BitSet> ASet);
    static int32_t LastBit(std::span<const BitSet> ASet);
    static int32_t BitCount(std::span<const BitSet> ASet);

    // "[0..2,5,31]": runs of two or more elements as first..last, single elements alone.
    static QString TraceDebug(BitSet ASet);

    static uint32_t BitSetEnCardinal(BitSet ASet) { return ASet.Bits; }
    static BitSet CardinalEnBitSet(uint32_t AValeur) { return BitSet{AValeur}; }
};

} // namespace orv
