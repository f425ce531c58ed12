// The process-wide generator: its sequence pinned (a replayed seed must give the same data in
// every build), a seed set again replays it, the bounds of both draws.

#include "platform/rtl/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

namespace orv {
namespace {

// Saves the process-wide seed before each test and puts it back afterwards, so the fixed seeds set
// here do not leak into other tests that draw.
class Generateur : public ::testing::Test
{
protected:
    void SetUp() override { FGraine = RandSeed(); }
    void TearDown() override { SetRandSeed(FGraine); }

private:
    int32_t FGraine = 0;
};

TEST_F(Generateur, LaSuiteEstCelleDeLaCongruenceDocumentee)
{
    SetRandSeed(0);
    // x1 = 1, x2 = 134775814, x3 = 134775814 * 134775813 + 1 (mod 2^32).
    EXPECT_EQ(Random(0x10000u), 0u);
    EXPECT_EQ(RandSeed(), 1);
    EXPECT_EQ(Random(0x10000u), 134775814u >> 16);
    EXPECT_EQ(RandSeed(), 134775814);
    // Unsigned arithmetic wraps modulo 2^32 just as the generator does, giving 3698175007.
    const uint32_t x3 = 134775814u * 134775813u + 1u;
    EXPECT_DOUBLE_EQ(Random(), double(x3) / 4294967296.0);
    // x3 is above the largest int32_t, so the seed reads back as the negative value -596792289
    // with the same bits.
    EXPECT_EQ(RandSeed(), int32_t(x3));
}

TEST_F(Generateur, UneGraineRemiseRejoueLesMemesTirages)
{
    // Negative seeds and the smallest int32_t check that the signed to unsigned conversion keeps
    // every bit pattern usable.
    for (const int32_t graine : {0, 1, -1, 123456789, std::numeric_limits<int32_t>::min()}) {
        SetRandSeed(graine);
        std::array<uint32_t, 8> premiers{};
        for (uint32_t& t : premiers)
            t = Random(1000u);
        const double reel = Random();
        SetRandSeed(graine);
        for (const uint32_t t : premiers)
            EXPECT_EQ(Random(1000u), t) << graine;
        // The real must come after the same eight integer draws, since both kinds of draw advance
        // one state; exact equality holds because equal states divide to equal doubles.
        EXPECT_EQ(Random(), reel) << graine;
    }
}

TEST_F(Generateur, LesTiragesRestentDansLeursBornes)
{
    SetRandSeed(42);
    std::array<int, 6> faces{};
    // The seed is fixed, so the counts are the same on each run and the threshold below cannot
    // fail by chance. Each pass makes three draws, so the faces come from every third state.
    for (int i = 0; i < 6000; ++i) {
        const uint32_t f = Random(6u);
        ASSERT_LT(f, 6u);
        ++faces[f];
        const double u = Random();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        ASSERT_LT(Random(std::numeric_limits<uint32_t>::max()), std::numeric_limits<uint32_t>::max());
    }
    for (const int n : faces)
        EXPECT_GT(n, 800) << "each face about 1,000 times";
    EXPECT_EQ(Random(0u), 0u);
    EXPECT_EQ(Random(1u), 0u);
}

} // namespace
} // namespace orv
