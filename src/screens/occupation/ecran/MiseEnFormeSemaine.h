#pragma once
// How a cell of the week-column displays is set out besides its text, and the sizes of its marks.

#include <cstdint>

namespace orv {

// How a cell is set out besides its text.
struct TypeMiseEnFormeSemaine
{
    bool Gras = false;
    // An unavailable week: an empty cell with a red bar at its top.
    bool Indisponible = false;
    // The skin's non-editable colour behind the cell.
    bool NonEditable = false;
    // Pixels from the cell's left edge to the text (the format's own margin when 0).
    int32_t Retrait = 0;
    bool Italique = false;
    // A deploy button in the first pixels of the cell, open or closed.
    bool AvecBouton = false;
    bool Deploye = false;
    // A small square in that colour left of the text; -1: none.
    int32_t CouleurCarre = -1;
};

// The sizes of those marks, in pixels.
struct TDispositionMarquesSemaine
{
    int32_t LargeurBouton = 15;
    int32_t LargeurBarre = 10;
    int32_t HauteurBarre = 15;
    int32_t LargeurCarre = 5;
    int32_t HauteurCarre = 7;
    int32_t EcartCarre = 10;
    int32_t HautCarre = 5;
};

} // namespace orv
