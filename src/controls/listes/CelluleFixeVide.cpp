/*
 * Borrows the list's canvas to fill the cell, then puts the brush colour back so that later
 * drawing on that canvas does not inherit the fixed colour.
 */
#include "controls/listes/CelluleFixeVide.h"

#include "controls/listes/OzMStringList.h"
#include "controls/socle/Canevas.h"

#include <QRect>

namespace orv {

void DessinerCelluleFixeVide(TOzMStringList* AListe, int32_t, int32_t, QRect& ARect, TListOzMDrawState)
{
    TCanevas* canevas = AListe ? AListe->Canevas() : nullptr;
    if (!canevas)
        return;
    const int32_t pinceau = canevas->CouleurPinceau;
    canevas->CouleurPinceau = AListe->FixedColor;
    canevas->RemplirRectangle(ARect.adjusted(0, 0, 0, 1));
    canevas->CouleurPinceau = pinceau;
}

} // namespace orv
