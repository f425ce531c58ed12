#pragma once
// The establishment's letter header drawn into a rectangle of a canvas: the rectangle filled
// white, the logo at its sizes (given in the 252 × 84 header box and scaled to the rectangle)
// when shown, the frame when shown, and the five text lines in their fonts, sizes and styles to
// the right of the logo or below it, aligned as the block says. The settings preview and the
// letters draw with it.
//
//   DessinerEnteteEtablissement(*base.ParametresEtablissementEntete(), peintre, QRect(0, 0, 252, 84));

class QPainter;
class QRect;

namespace orv {

class TParametresEtablissementEntete;

// The header box the sizes are given in.
inline constexpr int LargeurBoiteEntete = 252;
inline constexpr int HauteurBoiteEntete = 84;

// ATailleVerticale, ATailleHorizontale: the logo's sizes in the header box; −1 takes the block's.
void DessinerEnteteEtablissement(const TParametresEtablissementEntete& AEntete, QPainter& APeintre, const QRect& ARect,
                                 int ATailleVerticale = -1, int ATailleHorizontale = -1);

} // namespace orv
