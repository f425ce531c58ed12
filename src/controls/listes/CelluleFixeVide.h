#pragma once
// The title cell of a column without a title: screens hand this routine to such a column as its
// title-drawing procedure.

#include "controls/listes/TypesListe.h"

#include <cstdint>

class QRect;

namespace orv {

class TOzMStringList;

// Fills the cell, one pixel lower so that the line under it goes too, with the list's fixed
// colour. Nothing outside the list's painting.
void DessinerCelluleFixeVide(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState);

} // namespace orv
