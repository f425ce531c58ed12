#pragma once
// The text routines the cells share.

#include <QString>

#include <cstdint>

class QRect;

namespace orv {

class TCanevas;

// Fills the rectangle and draws the text word-wrapped and centred in it, horizontally and
// vertically; not enabled, embossed: in the button highlight one pixel right and down, then in
// the button shadow in place. The canvas's font colour is kept.
void DessinerTexteCentreMultiligne(TCanevas& ACanevas, const QRect& ARect, const QString& ATexte,
                                   bool AActif = true);
// The height of the text word-wrapped in that width, in the canvas's font.
int HauteurTexteMultiligne(const TCanevas& ACanevas, int ALargeur, const QString& ATexte);

// Fills the rectangle with the brush, narrows it by the horizontal margin on both sides and by
// the top margin (a negative one widens it), then draws the text there as DessinerTexteDansRect
// does.
void DessinerTexteCelluleAvecMarges(TCanevas& ACanevas, const QRect& ARect, int AMargeHorizontale, uint32_t AFlags,
                                    const QString& ATexte, int AMargeHaut);

// Draws the text with a transparent background, single-line unless word breaking is asked, an
// "&" drawn as itself. A centred text wider than the rectangle less 4 pixels is drawn in the
// rectangle narrowed by 3 on each side, from the left unless word breaking is asked.
void DessinerTexteDansRect(TCanevas& ACanevas, const QRect& ARect, const QString& ATexte, uint32_t AFlags);
// The same in the rectangle narrowed by the margins, without filling it first.
void DessinerTexteAvecMarges(TCanevas& ACanevas, const QRect& ARect, int AMarge, int AMargeHaut, const QString& ATexte,
                             uint32_t AFlags);

// The canvas's font drawn turned by AAngle degrees (anticlockwise), starting at
// (left + ADecalageX, bottom - ADecalageBas), clipped to the rectangle; at most 255 characters.
void DessinerTexteIncline(TCanevas& ACanevas, const QRect& ARect, int ADecalageX, int ADecalageBas, double AAngle,
                          const QString& ATexte);

// Diagonal lines rising to the right, APas pixels apart along the top edge, the pen switching
// between the two colours after each line (the first in ACouleur1). Nothing for a step below 1.
void HachurerRectangle(TCanevas& ACanevas, const QRect& ARect, int APas, int32_t ACouleur1, int32_t ACouleur2);

} // namespace orv
