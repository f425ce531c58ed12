// The count-and-size check of the readers holds at the edges of 32 and 64 bits, where a product
// of the two values read would overflow.

#include "core/outils/LimitesLecture.h"

#include <gtest/gtest.h>

#include <limits>

using namespace orv;

TEST(LimitesLecture, EnregistrementsDansLeResteSansProduit)
{
    constexpr uint64_t M32 = std::numeric_limits<uint32_t>::max();
    constexpr int64_t M64 = std::numeric_limits<int64_t>::max();
    struct Cas
    {
        uint64_t Nombre;
        uint64_t Taille;
        int64_t Reste;
        bool Dedans;
    };
    const Cas cas[] = {
        {0, 0, 0, true},
        {M32, 0, 0, true},           // records of no byte take none
        {0, M32, 0, true},
        {1, 1, 0, false},
        {10, 8, 80, true},
        {10, 8, 79, false},
        {M32, M32, M64, false},      // (2^32 - 1)^2 overflows 63 bits: the reader's fault
        {uint64_t(1) << 31, uint64_t(1) << 31, int64_t(1) << 62, true},
        {uint64_t(1) << 31, uint64_t(1) << 31, (int64_t(1) << 62) - 1, false},
        {M32, 2, int64_t(2 * M32), true},
        {M32, 2, int64_t(2 * M32) - 1, false},
        {M32 + 1, M32 + 1, M64, false}, // 2^64 would wrap to 0 multiplied
        {uint64_t(1) << 32, uint64_t(1) << 30, M64, true},
        {uint64_t(1) << 32, uint64_t(1) << 31, M64, false}, // 2^63, one more than the bytes left
        {M32, 12, 1000, false},
        {5, 4, -1, false},           // a position past the end
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EnregistrementsDansLeReste(c.Nombre, c.Taille, c.Reste), c.Dedans)
            << c.Nombre << " x " << c.Taille << " dans " << c.Reste;
}
