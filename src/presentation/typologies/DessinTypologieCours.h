#pragma once
// How every course list, grid and printout shows a course type: its name after a small swatch
// of its colour, outlined in the colour that stands out on it (white or black).
//
//   DessinerCelluleTypologieCours(base, canevas, cellule, cours.NumeroTypologie, DT_LEFT | DT_VCENTER, 0, true);
//
// Swatch modes: 0, a square left of the text, at most 13 high (centred with a centred text);
// 1, a bar 7 wide left of the text over the cell's height; 2, a bar 7 wide centred over the
// text. Threads: the user-interface thread only.

#include "timetable/visu/NomEtCouleur.h"

#include <cstdint>

class QRect;

namespace orv {

class TBaseXiOV;
class TCanevas;

// Fills the cell with the canvas's brush, draws the name 13 pixels in (left-aligned when it is
// wider than its room) and, unless the name is empty, the swatch; the brush is put back.
void DessinerNomEtCouleur(TCanevas& ACanevas, const QRect& ACellule, const TypeNomEtCouleur& ANomEtCouleur,
                          uint32_t AFormat, uint8_t AMode);
// The course type of that number in ABase: the default type by its display name (empty with
// AVideSiAucun) in the table's default colour, a known type by its name and colour, an unknown
// number without name (hence without swatch).
void DessinerCelluleTypologieCours(TBaseXiOV& ABase, TCanevas& ACanevas, const QRect& ACellule, uint32_t ATypologie,
                                   uint32_t AFormat, uint8_t AMode, bool AVideSiAucun);

} // namespace orv
