/*
 * Checks the long bit sets through their public operations, mostly with tables of cases built by
 * one helper. The sets are chosen around word boundaries, empty sets and the first element past
 * the end, where index arithmetic is most easily broken. Refused writes are expected to raise
 * ERangeError, while a read outside the set answers false. Each test builds its own sets, so the
 * order of the tests does not matter.
 */
#include "values/numerique/BitSet.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace orv;

namespace {

// ATaille counts elements, not words: 64 gives two words and 96 gives three, all zero at first. An
// element beyond the rounded-up size raises ERangeError from IncludeBit.
TypeOccupation Ensemble(int32_t ATaille, std::initializer_list<uint16_t> AElements)
{
    TypeOccupation e(size_t(NombreMotsBitSet(ATaille)));
    for (uint16_t x : AElements)
        TMethodesBitSet::IncludeBit(e, x);
    return e;
}

} // namespace

TEST(BitSet, PremierEtDernierElement)
{
    // The first two cases expect the same answers: a result of 0 does not tell an empty set from
    // one holding only 0, so callers needing the difference must use IsEmpty.
    struct Cas { const char* nom; TypeOccupation ensemble; int32_t premier; int32_t dernier; };
    const Cas cas[] = {
        {"vide", Ensemble(64, {}), 0, 0},
        {"seul 0", Ensemble(64, {0}), 0, 0},
        {"40 dans le second mot", Ensemble(64, {40}), 40, 40},
        {"aux deux bouts", Ensemble(96, {5, 95}), 5, 95},
        {"bord de mot", Ensemble(64, {31, 32}), 31, 32},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(TMethodesBitSet::FirstBit(c.ensemble), c.premier);
        EXPECT_EQ(TMethodesBitSet::LastBit(c.ensemble), c.dernier);
    }
}

TEST(BitSet, RemplirUnIntervalle)
{
    // Element 60 is there so that the backwards interval has something to clear.
    TypeOccupation e = Ensemble(64, {60});
    TMethodesBitSet::Fill(e, 5, 3);
    EXPECT_TRUE(TMethodesBitSet::IsEmpty(e)) << "an interval written backwards clears the set";

    // The interval crosses a word boundary: bits 30 and 31 of word 0, then bits 0 and 1 of word 1.
    // Elements 29 and 34 are the neighbours that must stay out.
    TMethodesBitSet::Fill(e, 30, 33);
    EXPECT_EQ(TMethodesBitSet::BitCount(e), 4);
    EXPECT_EQ(TMethodesBitSet::FirstBit(e), 30);
    EXPECT_EQ(TMethodesBitSet::LastBit(e), 33);
    EXPECT_FALSE(TMethodesBitSet::BitIsIncluded(e, 29));
    EXPECT_FALSE(TMethodesBitSet::BitIsIncluded(e, 34));

    // Past the end: refused, and the set is left as it was.
    EXPECT_THROW(TMethodesBitSet::Fill(e, 0, 64), ERangeError);
    // Still the four elements 30 to 33, which shows that the bounds check runs before the
    // clearing.
    EXPECT_EQ(TMethodesBitSet::BitCount(e), 4);
}

TEST(BitSet, ElementsIsoles)
{
    TypeOccupation e = Ensemble(64, {});
    TMethodesBitSet::IncludeBit(e, 63);
    TMethodesBitSet::IncludeOrExcludeBit(e, 0, true);
    EXPECT_TRUE(TMethodesBitSet::BitIsIncluded(e, 63));
    EXPECT_TRUE(TMethodesBitSet::BitIsIncluded(e, 0));
    // Removes one element through the switch and the other directly, so both paths to exclusion
    // are covered.
    TMethodesBitSet::IncludeOrExcludeBit(e, 63, false);
    TMethodesBitSet::ExcludeBit(e, 0);
    EXPECT_TRUE(TMethodesBitSet::IsEmpty(e));

    // Writing outside the words would overwrite whatever follows them.
    EXPECT_THROW(TMethodesBitSet::IncludeBit(e, 64), ERangeError);
    // Excluding is a write too, so it is refused even though the element could not be present.
    EXPECT_THROW(TMethodesBitSet::ExcludeBit(e, 1000), ERangeError);
    EXPECT_FALSE(TMethodesBitSet::BitIsIncluded(e, 64));
    // A span without words has no valid element, not even 0.
    EXPECT_THROW(TMethodesBitSet::IncludeBit(std::span<BitSet>(), 0), ERangeError);
}

TEST(BitSet, AlgebreMotParMot)
{
    const TypeOccupation a = Ensemble(64, {1, 2, 40});
    const TypeOccupation b = Ensemble(64, {2, 40, 63});
    using Op = void (*)(std::span<const BitSet>, std::span<const BitSet>, std::span<BitSet>);
    // The four operations share one signature, so a single loop can run them through a pointer.
    struct Cas { const char* nom; Op op; TypeOccupation attendu; };
    const Cas cas[] = {
        {"union", &TMethodesBitSet::DoUnionWith, Ensemble(64, {1, 2, 40, 63})},
        {"intersection", &TMethodesBitSet::DoIntersectionWith, Ensemble(64, {2, 40})},
        {"difference", &TMethodesBitSet::SubstractWith, Ensemble(64, {1})},
        {"ou exclusif", &TMethodesBitSet::DoXORWith, Ensemble(64, {1, 63})},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Two words, matching the 64 elements of a and b; another size would be refused.
        TypeOccupation r(2);
        c.op(a, b, r);
        EXPECT_TRUE(TMethodesBitSet::IsEqualTo(r, c.attendu));
        // The result may be one of the sources.
        TypeOccupation enPlace = a;
        // Passing the same words as source and result works because each word is read before it is
        // overwritten.
        c.op(enPlace, b, enPlace);
        EXPECT_TRUE(TMethodesBitSet::IsEqualTo(enPlace, c.attendu));
    }

    // One word against two: the sizes are compared before any content, for operations and
    // comparisons alike.
    TypeOccupation court(1);
    EXPECT_THROW(TMethodesBitSet::DoUnionWith(a, b, court), ERangeError);
    EXPECT_THROW(TMethodesBitSet::IsSubsetOf(a, court), ERangeError);
}

TEST(BitSet, ComparaisonsEntreEnsembles)
{
    const TypeOccupation a = Ensemble(64, {2, 40});
    const TypeOccupation b = Ensemble(64, {2, 40, 63});
    const TypeOccupation c = Ensemble(64, {3});
    EXPECT_TRUE(TMethodesBitSet::IsSubsetOf(a, b));
    EXPECT_FALSE(TMethodesBitSet::IsSubsetOf(b, a));
    // The empty set is a subset of any set of the same size, as it has no element that could be
    // missing.
    EXPECT_TRUE(TMethodesBitSet::IsSubsetOf(Ensemble(64, {}), c));
    EXPECT_TRUE(TMethodesBitSet::IntersectWith(a, b));
    EXPECT_FALSE(TMethodesBitSet::IntersectWith(a, c));
    EXPECT_FALSE(TMethodesBitSet::IsEqualTo(a, b));
    EXPECT_EQ(TMethodesBitSet::BitCount(b), 3);
}

TEST(BitSet, TexteDeTrace)
{
    // The cases cover no run, single elements, a run of just two, and a run ending at bit 31,
    // where the scan must stop at the word's edge.
    struct Cas { std::initializer_list<uint16_t> elements; const char* texte; };
    const Cas cas[] = {
        {{}, "[]"},
        {{0, 1, 2, 5, 31}, "[0..2,5,31]"},
        {{7}, "[7]"},
        {{3, 4}, "[3..4]"},
        {{30, 31}, "[30..31]"},
    };
    for (const Cas& c : cas) {
        TypeOccupation e = Ensemble(32, c.elements);
        EXPECT_EQ(TMethodesBitSet::TraceDebug(e[0]), QString::fromLatin1(c.texte));
    }
}

TEST(BitSet, MotEnEntierEtRetour)
{
    // Bits 0 and 31 are the two ends of the word, so a reversed bit order would go unnoticed here
    // but a lost top bit would not.
    const TypeOccupation e = Ensemble(32, {0, 31});
    EXPECT_EQ(TMethodesBitSet::BitSetEnCardinal(e[0]), 0x80000001u);
    EXPECT_EQ(TMethodesBitSet::CardinalEnBitSet(0x80000001u), e[0]);
}
