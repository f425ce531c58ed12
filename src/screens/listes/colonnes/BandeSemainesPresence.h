#pragma once
// The weeks-of-presence strip of the presence columns of the teacher, promotion and student
// lists: one mark per week of the year across the cell, filled on the weeks of presence and
// crossed on the weeks the resource is wholly unavailable; and the week under a point of the
// cell, so that a list's hint can tell that week's presence.
//
//   DessinerBandeSemainesPresence(canevas, cellule.Rect, presence, indispo, couleur);
//   const uint32_t semaine = SemaineSousAbscisse(cellule.Rect, pointeur.x());   // 0 outside
//
// Drawing and the hit test share one geometry, so the hint always names the mark under the
// pointer.

#include "values/temps/Domaine.h"

#include <cstdint>

class QRect;

namespace orv {

class TCanevas;
class TSXSkinListe;

// Fills the cell with the canvas's brush, then the marks; the brush comes back unchanged.
void DessinerBandeSemainesPresence(TCanevas& ACanevas, const QRect& ACellule, const TypeDomaine& APresence,
                                   const TypeDomaine& AIndisponibiliteTotale, int32_t ACouleurPresence);
// The week (1 to 52) whose mark spans that abscissa of the cell; 0 outside the cell or for an
// empty cell.
uint32_t SemaineSousAbscisse(const QRect& ACellule, int32_t AX);
// The mark of that week (1 to 52) in the cell; empty for another number.
QRect RectangleSemaineDeBande(const QRect& ACellule, uint32_t ASemaine);
// The week under the list's pointer while it asks for the hint of the strip's cell (grid column
// ACol, row ARow); 0 outside the strip. The list is told to ask again as the pointer moves
// within the cell, since each week has its own hint.
uint32_t SemaineSousPointeurHint(TSXSkinListe& AListe, int32_t ACol, int32_t ARow);

} // namespace orv
