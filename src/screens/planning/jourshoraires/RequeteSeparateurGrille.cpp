/*
 * Tests whether a cell starts a day, by the remainder of its column or row: with 8 places a day,
 * 0, 8 and 16 do.
 */
#include "screens/planning/jourshoraires/RequeteSeparateurGrille.h"

#include "controls/anciens/CustomGrille.h"

namespace orv {

bool TRequeteSeparateurGrille::Get(const TCustomGrille& AGrille, uint32_t APlacesParJour, TDirectionStyle ADirection,
                                   const TCoordonneeGrille& ACellule)
{
    // Keeps the remainders below from dividing by zero.
    if (APlacesParJour == 0)
        return false;
    if (ADirection == TDirectionStyle::dsVertical)
        return AGrille.Direction() == TDirectionStyle::dsHorizontal && ACellule.Colonne % int(APlacesParJour) == 0;
    return AGrille.Direction() == TDirectionStyle::dsVertical && ACellule.Ligne % int(APlacesParJour) == 0;
}

} // namespace orv
