#include "business/cumuls/MulDiv.h"

#include <gtest/gtest.h>

#include <limits>

namespace orv {
namespace {

TEST(MulDiv, ArrondiAuPlusProcheLesMoitiesLoinDeZero)
{
    struct Cas
    {
        int32_t A, B, C, Attendu;
    };
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    constexpr int32_t Min = std::numeric_limits<int32_t>::min();
    const Cas cas[] = {
        {60, 54000, 36000, 90},          // one and a half times an hour
        {1, 1, 2, 1},                    // 0.5 goes up
        {3, 1, 2, 2},                    // 1.5 goes up, not to even
        {5, 1, 2, 3},                    // 2.5 goes up, not to even
        {-1, 1, 2, -1},                  // -0.5 goes down
        {-5, 1, 2, -3},                  // -2.5 goes down
        {5, 1, -2, -3},                  // the divisor's sign counts too
        {-5, -1, -2, -3},
        {1, 1, 3, 0},                    // 0.33 goes down
        {2, 1, 3, 1},                    // 0.67 goes up
        {7, 12000, 36000, 2},            // 2.33
        {Max, Max, Max, Max},            // the product exceeds 32 bits, not the result
        {Max, 2, 1, -1},                 // overflow
        {Min, 1, 1, Min},
        {Min, -1, 1, -1},                // 2^31 does not fit
        {5, 7, 0, -1},                   // division by zero
        {0, 7, 3, 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(mulDiv(c.A, c.B, c.C), c.Attendu) << c.A << " x " << c.B << " / " << c.C;
}

} // namespace
} // namespace orv
