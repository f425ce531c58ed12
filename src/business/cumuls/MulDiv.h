#pragma once
// mulDiv: a × b / c computed on 64 bits and rounded to the nearest integer, halves away from
// zero; −1 when c is 0 or the result does not fit in 32 bits. Weighted durations are
// mulDiv(duration, weighting, 36000).

#include <cstdint>

namespace orv {

int32_t mulDiv(int32_t a, int32_t b, int32_t c);

} // namespace orv
