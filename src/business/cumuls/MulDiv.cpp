#include "business/cumuls/MulDiv.h"

#include <limits>

namespace orv {

int32_t mulDiv(int32_t a, int32_t b, int32_t c)
{
    if (c == 0)
        return -1;
    const int64_t produit = int64_t(a) * int64_t(b);
    const bool negatif = (produit < 0) != (c < 0);
    const uint64_t p = produit < 0 ? uint64_t(0) - uint64_t(produit) : uint64_t(produit);
    const uint64_t d = c < 0 ? uint64_t(0) - uint64_t(int64_t(c)) : uint64_t(c);
    // Rounding half away from zero on the magnitudes: a remainder of at least half the divisor
    // goes up.
    const uint64_t q = p / d + ((p % d) * 2 >= d ? 1 : 0);
    if (!negatif)
        return q > uint64_t(std::numeric_limits<int32_t>::max()) ? -1 : int32_t(q);
    return q > uint64_t(std::numeric_limits<int32_t>::max()) + 1 ? -1 : int32_t(-int64_t(q));
}

} // namespace orv
