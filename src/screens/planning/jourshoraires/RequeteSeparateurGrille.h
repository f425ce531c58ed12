#pragma once
// Whether a day separator goes before a row or a column of a day-by-time grid: before every
// column (places along the columns) or every row (places down the rows) that starts a day.

#include "controls/anciens/TypesGrille.h"

#include <cstdint>

namespace orv {

class TCustomGrille;

class TRequeteSeparateurGrille
{
public:
    TRequeteSeparateurGrille() = delete;
    static bool Get(const TCustomGrille& AGrille, uint32_t APlacesParJour, TDirectionStyle ADirection,
                    const TCoordonneeGrille& ACellule);
    // The answer in the grid's line styles, for its separator event.
    static TSeparateurGrille Style(const TCustomGrille& AGrille, uint32_t APlacesParJour, TDirectionStyle ADirection,
                                   const TCoordonneeGrille& ACellule)
    {
        return Get(AGrille, APlacesParJour, ADirection, ACellule) ? TSeparateurGrille::ssSeparateur
                                                                  : TSeparateurGrille::ssDefaut;
    }
};

} // namespace orv
