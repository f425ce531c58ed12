#pragma once
// IAbonneSurvolSouris: what a subscriber of a grid's common information implements to hear of
// the cell under the pointer (a cleared cell when the pointer leaves the cells). Grids notify it
// only when their options ask for it (AvecNotifSurvolSouris).

#include "controls/grillemodele/ActionneurGrille.h"
#include "controls/grillemodele/CelluleGrille.h"

#include "core/objet/Interface.h"

namespace orv {

struct IContexteGrille;

struct IAbonneSurvolSouris : virtual IInterface
{
    ORV_INTERFACE("{050F8B73-5ED9-416C-A664-1A5A35817E6F}")
    virtual void NotifierSurvol(IContexteGrille* AContexte, TypeEtatShift AShift, const TypeCelluleMaster& ACellule) = 0;

protected:
    ~IAbonneSurvolSouris() = default;
};

} // namespace orv
