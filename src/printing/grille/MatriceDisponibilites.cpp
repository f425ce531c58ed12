/*
 * Holds a table of availability objects that starts empty: the constructor only sizes it, and
 * GetDispos has the derived class's CreerDispos fill a cell on its first request.
 */
#include "platform/rtl/Possede.h"
#include "printing/grille/MatriceDisponibilites.h"

#include <algorithm>

namespace orv {

TMatriceDisponibilites::TMatriceDisponibilites(int32_t ANbTranche, int32_t ANbHoraire)
    : FNombreHoraire(std::max(0, ANbHoraire)), FNombreTranche(std::max(0, ANbTranche))
{
    FMatrice.resize(size_t(FNombreTranche) * size_t(FNombreHoraire));
}

TMatriceDisponibilites::~TMatriceDisponibilites() = default;

TDisposCelluleImp* TMatriceDisponibilites::GetDispos(int32_t ANumTranche, int32_t ANumHoraire)
{
    if (ANumTranche < 0 || ANumTranche >= FNombreTranche || ANumHoraire < 0 || ANumHoraire >= FNombreHoraire)
        return nullptr;
    // Slots follow one another, hours inside: with 10 hours, slot 2, hour 3 is index 23.
    Possede<TDisposCelluleImp>& cellule = FMatrice[size_t(ANumTranche) * size_t(FNombreHoraire) + size_t(ANumHoraire)];
    if (!cellule)
        cellule = CreerDispos();
    return cellule.get();
}

} // namespace orv
