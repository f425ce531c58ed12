/*
 * Converts column widths between screen pixels and printed millimetres by a simple proportion. A
 * scale whose divisor is zero or negative gives 0 instead of dividing.
 */
#include "printing/panneauliste/EchelleColonnesImp.h"

#include <cmath>

namespace orv {

int32_t ArrondiPair(double AValeur)
{
    // The default rounding mode: to nearest, ties to even.
    return int32_t(std::nearbyint(AValeur));
}

int32_t TEchelleColonnesImp::DiziemesMMEnPixels(int32_t ALargeur) const
{
    if (LargeurPageMM <= 0)
        return 0;
    // The product is computed in double, so large widths cannot overflow int32_t before the
    // division.
    return ArrondiPair(double(ALargeur) * LargeurListePIX / (LargeurPageMM * 10));
}

int32_t TEchelleColonnesImp::PixelsEnDiziemesMM(int32_t ALargeur) const
{
    if (LargeurListePIX <= 0)
        return 0;
    // A round trip is not exact: on a 190 mm page shown over 400 pixels, 500 tenths give 105
    // pixels, which give 499.
    return ArrondiPair(double(ALargeur) * LargeurPageMM * 10 / LargeurListePIX);
}

double TEchelleColonnesImp::PixelsEnMM(int32_t ALargeur) const
{
    if (LargeurListePIX <= 0)
        return 0;
    return double(ALargeur) * LargeurPageMM / LargeurListePIX;
}

int32_t TEchelleColonnesImp::MMEnPixels(double AMillimetres) const
{
    if (LargeurPageMM <= 0)
        return 0;
    return ArrondiPair(AMillimetres * LargeurListePIX / LargeurPageMM);
}

int32_t TEchelleColonnesImp::PageMMArrondie() const
{
    return ArrondiPair(LargeurPageMM);
}

} // namespace orv
