#pragma once
// One availability object per cell (slot, hour) of a printed grid, made the first time the
// cell is asked for: a grid drawn without availabilities makes none. The concrete grids say
// what an availability object holds.

#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

// What a concrete grid keeps of the availabilities of one cell.
class TDisposCelluleImp
{
public:
    virtual ~TDisposCelluleImp() = default;
};

class TMatriceDisponibilites
{
public:
    TMatriceDisponibilites(int32_t ANbTranche, int32_t ANbHoraire);
    virtual ~TMatriceDisponibilites();
    TMatriceDisponibilites(const TMatriceDisponibilites&) = delete;
    TMatriceDisponibilites& operator=(const TMatriceDisponibilites&) = delete;

    int32_t NombreTranche() const { return FNombreTranche; }
    int32_t NombreHoraire() const { return FNombreHoraire; }
    // The object of the cell, made when the cell is still empty; none outside the matrix.
    TDisposCelluleImp* GetDispos(int32_t ANumTranche, int32_t ANumHoraire);

protected:
    virtual Possede<TDisposCelluleImp> CreerDispos() = 0;

private:
    int32_t FNombreHoraire;
    int32_t FNombreTranche;
    std::vector<Possede<TDisposCelluleImp>> FMatrice;
};

} // namespace orv
