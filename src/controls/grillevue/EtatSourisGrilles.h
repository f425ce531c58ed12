#pragma once
// What the grids of one screen share about the pointer: the last position seen by a grid and by
// a grid control (a move to the same place is ignored by all), the hovered cell, the time before
// which a further wheel step is dropped, and the clock that times the wheel (milliseconds, 64
// bits: it never wraps). The multi-grid holds it and hands it to its grids; tests give a clock
// of their own.

#include "controls/grillemodele/CelluleGrille.h"

#include <QPoint>

#include <cstdint>
#include <functional>

namespace orv {

using THorlogeGrille = std::function<int64_t()>;

struct TEtatSourisGrilles
{
    QPoint DernierePositionGrille{-1, -1};
    QPoint DernierePositionControle{-1, -1};
    TypeCelluleGrille CelluleSurvolee = CelluleGrilleVide();
    int64_t ProchaineMolette = 0;
    // The monotonic clock of the program unless a test sets one.
    THorlogeGrille Horloge;
};

// Milliseconds of the monotonic clock.
int64_t HorlogeGrilleMonotone();

} // namespace orv
