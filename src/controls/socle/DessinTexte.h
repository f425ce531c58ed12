#pragma once
// The text routines the cells share.

#include <QString>

#include <cstdint>

class QRect;

namespace orv {

class TCanevas;

// Fills the rectangle and draws the text word-wrapped and centred in it, horizontally and
// vertically; grey when not enabled (the embossed look of a disabled text).
void DessinerTexteCentreMultiligne(TCanevas& ACanevas, const QRect& ARect, const QString& ATexte,
                                   bool AActif = true);
// The height of the text word-wrapped in that width, in the canvas's font.
int HauteurTexteMultiligne(const TCanevas& ACanevas, int ALargeur, const QString& ATexte);

// Fills the rectangle with the brush, narrows it by the horizontal margin on both sides and by
// the top margin (a negative one widens it), then draws the text with the flags.
void DessinerTexteCelluleAvecMarges(TCanevas& ACanevas, const QRect& ARect, int AMargeHorizontale, uint32_t AFlags,
                                    const QString& ATexte, int AMargeHaut);

} // namespace orv
