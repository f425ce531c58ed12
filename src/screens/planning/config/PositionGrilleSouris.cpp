/*
 * Resets, copies, sets and compares a grid position made of coordinates, kind of place and held
 * keys. Each writer replaces all three together, so nothing of an earlier position remains.
 */
#include "screens/planning/config/PositionGrilleSouris.h"

namespace orv {

void TPositionGrille::ReInit()
{
    FCoordonneesGrille = {};
    FPositionGrille = TypePositionGrille::phg_Aucun;
    FShift = {};
}

void TPositionGrille::Assign(const TPositionGrille& AAutre)
{
    FCoordonneesGrille = AAutre.FCoordonneesGrille;
    FPositionGrille = AAutre.FPositionGrille;
    FShift = AAutre.FShift;
}

void TPositionGrille::SetPositionGrille(const TCoordonneeGrille& ACoordonnees, TypePositionGrille APosition,
                                       const TypeEtatTouches& AShift)
{
    FCoordonneesGrille = ACoordonnees;
    FPositionGrille = APosition;
    FShift = AShift;
}

bool TPositionGrille::Equal(const TPositionGrille& A, const TPositionGrille& B)
{
    // The kind counts too: equal coordinates on a column title and in the cells differ.
    return A.FCoordonneesGrille == B.FCoordonneesGrille && A.FPositionGrille == B.FPositionGrille
           && A.FShift == B.FShift;
}

} // namespace orv
