#pragma once
// TPositionGrille: a position on a grid as a value: a cell or title coordinate, whether it lies
// in the cells or on a row or column title, and the modifier keys and mouse buttons held there.
// The timetable data grid screen keeps the position of its last hint in one.
//
//   TPositionGrille p;
//   p.SetPositionGrille({2, 5}, TypePositionGrille::phg_Grille, Qt::ShiftModifier);
//   TPositionGrille::Equal(p, q);
//
// Threads: the user-interface thread only.

#include "controls/anciens/TypesGrille.h"

#include <Qt>

#include <cstdint>

namespace orv {

enum class TypePositionGrille : uint8_t { phg_Aucun, phg_Colonne, phg_Ligne, phg_Grille };

// The modifier keys and the mouse buttons held.
struct TypeEtatTouches
{
    Qt::KeyboardModifiers Touches;
    Qt::MouseButtons Boutons;
    TypeEtatTouches() = default;
    TypeEtatTouches(Qt::KeyboardModifiers ATouches, Qt::MouseButtons ABoutons = Qt::NoButton)
        : Touches(ATouches), Boutons(ABoutons)
    {
    }
    friend bool operator==(const TypeEtatTouches&, const TypeEtatTouches&) = default;
};

class TPositionGrille
{
public:
    // Column 0, row 0, nothing held, nowhere.
    TPositionGrille() { ReInit(); }

    void ReInit();
    void Assign(const TPositionGrille& AAutre);
    void SetPositionGrille(const TCoordonneeGrille& ACoordonnees, TypePositionGrille APosition,
                           const TypeEtatTouches& AShift);
    // Same column, row, kind and keys.
    static bool Equal(const TPositionGrille& A, const TPositionGrille& B);

    const TCoordonneeGrille& CoordonneesGrille() const { return FCoordonneesGrille; }
    TypePositionGrille PositionGrille() const { return FPositionGrille; }
    const TypeEtatTouches& Shift() const { return FShift; }

private:
    TCoordonneeGrille FCoordonneesGrille;
    TypePositionGrille FPositionGrille = TypePositionGrille::phg_Aucun;
    TypeEtatTouches FShift;
};

} // namespace orv
