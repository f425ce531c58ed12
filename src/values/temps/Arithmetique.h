#pragma once
// Float-to-integer conversions and saturated additions of the time values. The shared
// arithmetic library keeps the program-wide versions; these follow the same rules (integer
// infinities at +/-2147483647, +/-32767) and are kept here so that times and weekly values do
// not depend on it.

#include <cstdint>

namespace orv::temps_detail {

inline constexpr int32_t PlusInfini32 = 2147483647;
inline constexpr int32_t MoinsInfini32 = -2147483647;
inline constexpr int16_t PlusInfini16 = 32767;
inline constexpr int16_t MoinsInfini16 = -32767;

// True when the two floats are equal within the default relative resolution of 64-bit floats
// (1e-12 of the smaller magnitude, at least 1e-12).
bool MemeValeur(double A, double B);

// Floor with saturation to the integer infinities; a value a hair below an integer counts as
// that integer (2.9999999999999996 gives 3). A NaN gives 0.
int32_t PartieEntiere(double AReel);

// Nearest integer, halves up, saturated.
inline int32_t ArrondiAuPlusProche(double AReel) { return PartieEntiere(AReel + 0.5); }

// Saturated additions: an infinite operand stays or spreads, a sum past +infinity becomes
// +infinity, a sum reaching -infinity stops one above it. True when the result is negative
// saturated (-infinity, or stopped one above it).
bool IncrementerSansDebordement(int32_t& AResultat, int32_t AIncrement);
bool IncrementerSansDebordement(int16_t& AResultat, int16_t AIncrement);

} // namespace orv::temps_detail
