#pragma once
// The colours a printed grid uses beyond the canvas palette: the layout trace of its block,
// footer, footnote line and slot labels, and the grey of public-holiday labels.

#include "printing/plateforme/CouleursImpression.h"

namespace orv {

inline constexpr TColor clTraceBlocGrille = 0x00FF00FF;        // fuchsia
inline constexpr TColor clTracePiedGrille = 0x000000FF;        // red
inline constexpr TColor clTraceRenvoisGrille = 0x00C0C0C0;     // silver
inline constexpr TColor clTraceLibelleTranche = 0x0000FFFF;    // yellow
inline constexpr TColor clTexteJourFerie = 0x00C0C0C0;         // silver

} // namespace orv
