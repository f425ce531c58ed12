#pragma once
// The waiting windows' logo as they show it: the program's picture "LogoSarvexFairePatienter",
// drawn on the magenta of our transparent pictures, with that magenta made transparent so the
// window's background shows around the dial.

class QImage;

namespace orv {

QImage LogoPatience();

} // namespace orv
