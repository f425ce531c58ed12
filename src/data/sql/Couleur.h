#pragma once
// Colours as the stored tables keep them: a 32-bit value, 0x00BBGGRR for a plain colour, or a
// system colour (0xFF000000 plus the index of a colour of the desktop scheme, a negative value).
//
//   ColorToRGB(0x0000FF)                 -> 0x0000FF   (red stays red)
//   ColorToRGB(clBtnFace)                -> 0xF0F0F0   (the button face of the light scheme)

#include <cstdint>

namespace orv {

using TColor = int32_t;

inline constexpr TColor clSystemColor = int32_t(0xFF000000u);
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clHighlight = clSystemColor | 13;
inline constexpr TColor clBtnHighlight = clSystemColor | 20;
inline constexpr TColor clScrollBar = clSystemColor | 0;

// A plain colour as it is; a system colour resolved through the default light desktop scheme
// (0 for an index that names no colour).
int32_t ColorToRGB(TColor ACouleur);

} // namespace orv
