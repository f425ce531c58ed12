/*
 * Splits a long double into sign, biased exponent and 64-bit mantissa, writes them out byte by
 * byte, and rebuilds the value from the same three parts. Values too large for the exponent field
 * are stored as infinity; those too small become denormals, then zero. Both functions expect ten
 * bytes at the pointer and do not check it.
 */
#include "platform/rtl/Extended.h"

#include <cmath>
#include <limits>

namespace orv {

namespace {
constexpr int CBiais = 16383;
constexpr int CExposantMax = 0x7FFF;
} // namespace

void EncoderExtended(long double AValeur, uint8_t* ADestination)
{
    uint64_t mantisse = 0;
    int exposant = 0;
    // signbit, unlike a test for < 0, also keeps the sign of -0.
    const bool negatif = std::signbit(AValeur);
    if (std::isnan(AValeur)) {
        exposant = CExposantMax;
        mantisse = 0xC000000000000000ull;
    } else if (std::isinf(AValeur)) {
        exposant = CExposantMax;
        mantisse = 0x8000000000000000ull;
    } else if (AValeur != 0) {
        int e = 0;
        const long double m = std::frexp(std::fabs(AValeur), &e); // m in [0.5, 1)
        mantisse = static_cast<uint64_t>(std::ldexp(m, 64));
        // The field counts from 1.x where frexp counts from 0.5, hence the - 1: 1.0 is 0.5 * 2^1,
        // so e is 1 and the field is 16383 (3FFF).
        exposant = e - 1 + CBiais;
        if (exposant >= CExposantMax) {
            exposant = CExposantMax;
            mantisse = 0x8000000000000000ull;
        } else if (exposant <= 0) {
            // Denormal: the integer bit is clear and the exponent field is 0.
            const int decalage = 1 - exposant;
            // Shifting a 64-bit value by 64 or more is undefined, so that case is set to zero
            // directly.
            mantisse = decalage >= 64 ? 0 : mantisse >> decalage;
            exposant = 0;
        }
    }
    for (int i = 0; i < 8; ++i)
        ADestination[i] = static_cast<uint8_t>(mantisse >> (8 * i));
    const uint16_t haut = static_cast<uint16_t>(exposant | (negatif ? 0x8000 : 0));
    ADestination[8] = static_cast<uint8_t>(haut & 0xFF);
    ADestination[9] = static_cast<uint8_t>(haut >> 8);
}

long double DecoderExtended(const uint8_t* ASource)
{
    uint64_t mantisse = 0;
    for (int i = 0; i < 8; ++i)
        mantisse |= static_cast<uint64_t>(ASource[i]) << (8 * i);
    const uint16_t haut = static_cast<uint16_t>(ASource[8] | (ASource[9] << 8));
    const bool negatif = (haut & 0x8000) != 0;
    const int exposant = haut & 0x7FFF;
    long double r = 0;
    if (exposant == CExposantMax) {
        // The shift drops the integer bit; the fraction bits left tell infinity from NaN.
        r = (mantisse << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                 : std::numeric_limits<long double>::quiet_NaN();
    } else {
        // The mantissa is taken as a whole number, hence the 63: 1.0 is 2^63 * 2^-63. Field 0 has
        // the scale of field 1, which matches the encoder's denormal shift.
        const int e = (exposant == 0 ? 1 : exposant) - CBiais - 63;
        r = std::ldexp(static_cast<long double>(mantisse), e);
    }
    return negatif ? -r : r;
}

} // namespace orv
