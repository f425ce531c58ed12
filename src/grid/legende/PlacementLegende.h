#pragma once
// Where the legend goes beside the window it explains (rectangle R): unless forced, it stays put
// when it does not overlap R; otherwise the first that fits the screen: left of R (tops
// aligned), below R, above R (left edges aligned), right of R; else it stays.

#include <QPoint>
#include <QRect>

namespace orv {

// The legend's new top-left corner.
QPoint PlacerLegende(const QRect& ALegende, const QRect& AFiche, const QRect& AEcran, bool AForcer);

} // namespace orv
