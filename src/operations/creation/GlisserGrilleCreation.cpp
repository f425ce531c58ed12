/*
 * Paints or clears a rectangle of grid cells while the mouse is dragged. Pressing copies the set
 * and fixes the mode from the first cell; each move rebuilds the set from that copy, and releasing
 * drops it.
 */
#include "operations/creation/GlisserGrilleCreation.h"

#include <algorithm>

namespace orv {

namespace {

QRect RectangleCellules(QPoint A, QPoint B)
{
    return QRect(QPoint(std::min(A.x(), B.x()), std::min(A.y(), B.y())),
                 QPoint(std::max(A.x(), B.x()), std::max(A.y(), B.y())));
}

bool PlaceIncluse(const TypeOccupation& ASet, uint32_t APlace)
{
    return APlace / 32 < ASet.size() && TMethodesBitSet::BitIsIncluded(ASet, static_cast<uint16_t>(APlace));
}

} // namespace

QRect TGlisserGrilleCreation::Appuyer(TypeOccupation& APeint, int32_t AColonne, int32_t ALigne)
{
    if (AColonne < 0 || ALigne < 0)
        return {};
    FCoordRectInitiale = FCoordRectCourante = QPoint(AColonne, ALigne);
    FPlaceCourante = Place(AColonne, ALigne);
    FDragging = true;
    // Lets the first call of Deplacer through, although the cell has not changed.
    FPremiereFois = true;
    FDisponibilitesInitiales = APeint;
    FPeindre = !PlaceIncluse(APeint, FPlaceCourante);
    return Deplacer(APeint, AColonne, ALigne);
}

QRect TGlisserGrilleCreation::Deplacer(TypeOccupation& APeint, int32_t AColonne, int32_t ALigne)
{
    if (!FDragging || !FDisponibilitesInitiales || AColonne < 0 || ALigne < 0)
        return {};
    const uint32_t q = Place(AColonne, ALigne);
    if (q == FPlaceCourante && !FPremiereFois)
        return {};
    FPremiereFois = false;
    const QPoint cellule(AColonne, ALigne);
    const QRect ancien = RectangleCellules(FCoordRectInitiale, FCoordRectCourante);
    FCoordRectCourante = cellule;
    const QRect r = RectangleCellules(FCoordRectInitiale, cellule);
    // Starting again from the copy gives the cells that left the rectangle their former state.
    TypeOccupation s = *FDisponibilitesInitiales;
    for (int32_t c = r.left(); c <= r.right(); ++c)
        for (int32_t l = r.top(); l <= r.bottom(); ++l) {
            // With 10 places per day, column 2 and row 3 give place 23.
            const uint32_t p = Place(c, l);
            if (p > UINT16_MAX)
                continue;
            if (p / 32 >= s.size())
                s.resize(p / 32 + 1);
            TMethodesBitSet::IncludeOrExcludeBit(s, static_cast<uint16_t>(p), FPeindre);
        }
    APeint = std::move(s);
    FPlaceCourante = q;
    // The old rectangle contains the starting cell, so joining the new cell covers both
    // rectangles.
    return ancien.united(QRect(cellule, cellule));
}

void TGlisserGrilleCreation::Relacher()
{
    FDisponibilitesInitiales.reset();
    FDragging = false;
}

} // namespace orv
