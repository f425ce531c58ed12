#pragma once
// The 10-byte stored form of Extended values: the x87 80-bit extended precision layout,
// little-endian: a 64-bit mantissa with an explicit integer bit (bytes 0-7), then a 15-bit
// biased exponent and the sign bit (bytes 8-9). The codec is portable: it goes through
// frexp/ldexp rather than the memory image of long double, which differs between platforms.

#include <cstdint>

namespace orv {

inline constexpr int TailleExtended = 10;

void EncoderExtended(long double AValeur, uint8_t* ADestination);
long double DecoderExtended(const uint8_t* ASource);

} // namespace orv
