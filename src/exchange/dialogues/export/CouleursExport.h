#pragma once
// The colours the export dialog's lists paint with (0x00BBGGRR).

#include <cstdint>

namespace orv::CouleursExport {

inline constexpr int32_t Noir = 0x00000000;
inline constexpr int32_t Blanc = 0x00FFFFFF;
inline constexpr int32_t FondSelection = 0x00D77800;

} // namespace orv::CouleursExport
