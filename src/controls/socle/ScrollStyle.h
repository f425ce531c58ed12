#pragma once
// The scroll bars a scrolled control (a list, a multi-line field) may show.

#include <cstdint>

namespace orv {

enum class TScrollStyle : uint8_t
{
    ssNone,
    ssHorizontal,
    ssVertical,
    ssBoth,
};

} // namespace orv
