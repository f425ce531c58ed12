#pragma once
// Painting unavailabilities or wishes on the creation form's day-by-time grid by dragging: a
// drag started on a painted cell clears the rectangle it spans, one started on an empty cell
// paints it; the cells the rectangle leaves when it shrinks get back their state at the start
// of the drag. The place of cell (column c, row r) is r + places per day × c.
//
//   TGlisserGrilleCreation g(placesParJour);
//   g.Appuyer(fiche.DisponibilitesFiche, 1, 3);
//   QRect aRedessiner = g.Deplacer(fiche.DisponibilitesFiche, 2, 5);
//   g.Relacher();
//
// Threads: the user-interface thread only.

#include "values/numerique/BitSet.h"

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <optional>

namespace orv {

class TGlisserGrilleCreation
{
public:
    explicit TGlisserGrilleCreation(uint32_t APlacesParJour) : FPlacesParJour(APlacesParJour) {}

    // Mouse down on a cell: the drag starts there (and the cell takes the painting mode).
    QRect Appuyer(TypeOccupation& APeint, int32_t AColonne, int32_t ALigne);
    // Mouse move while dragging: the cells to repaint (in cells), empty when nothing changed.
    QRect Deplacer(TypeOccupation& APeint, int32_t AColonne, int32_t ALigne);
    void Relacher();

    bool Dragging() const { return FDragging; }
    uint32_t Place(int32_t AColonne, int32_t ALigne) const
    {
        return static_cast<uint32_t>(ALigne) + FPlacesParJour * static_cast<uint32_t>(AColonne);
    }

private:
    uint32_t FPlacesParJour;
    bool FDragging = false;
    bool FPremiereFois = false;
    bool FPeindre = false;
    QPoint FCoordRectInitiale, FCoordRectCourante;
    uint32_t FPlaceCourante = 0;
    // The painted set at the start of the drag; exists only during a drag.
    std::optional<TypeOccupation> FDisponibilitesInitiales;
};

} // namespace orv
