#pragma once
// What the cell grid tells an object that lets the user draw a block over its cells with the
// mouse: presses, moves and releases with the cell under the pointer, and the order to stop.
// The grid makes none itself; a grid derived from it may create one, or a screen hand one in.

#include <Qt>

#include <cstdint>

namespace orv {

enum class TypeModeCreationBlocManuelle : uint8_t {
    MCBM_Indetermine, // decided at the first left press in the cells
    MCBM_Inactif,
    MCBM_Actif,
};

class ICreationBlocManuelle
{
public:
    virtual ~ICreationBlocManuelle() = default;
    virtual void SourisAppuyee(Qt::KeyboardModifiers AShift, Qt::MouseButton ABouton, int AColonne, int ALigne, int AX,
                               int AY) = 0;
    virtual void SourisDeplacee(Qt::KeyboardModifiers AShift, int AColonne, int ALigne, int AX, int AY) = 0;
    // Offered a left release before the cells: true when it took it, and the cells then do not.
    virtual bool PrendreRelachement(int AX, int AY) = 0;
    virtual void SourisRelachee(Qt::KeyboardModifiers AShift, Qt::MouseButton ABouton, int AColonne, int ALigne, int AX,
                                int AY) = 0;
    // A block is being drawn.
    virtual bool EnCours() const = 0;
    virtual void Arreter() = 0;
};

} // namespace orv
