#pragma once
// TInfoGrilleLignesStd: a grid model that draws the break lines across its days: a line under
// each recreation row, under the half-day row and under the lunch rows, the last two only on the
// slices that have (or have not) a lunch break.

#include "controls/grillemodele/InfoGrille.h"

#include <cstdint>
#include <vector>

namespace orv {

class TInfoGrilleLignesStd : public TInfoGrille
{
public:
    using TInfoGrille::TInfoGrille;

    TInfosLignesHoraires GetLignesHoraires() const override;

    // Rows of a day under which a recreation line is drawn.
    virtual std::vector<TypeHoraire> GetRecreations(TypePlage APlage) const = 0;
    // The slices with a lunch ({-1}: all of them), the rows carrying a lunch line and those
    // carrying a half-day line.
    virtual void GetLignesDJ(std::vector<int32_t>& ATranchesDP, std::vector<TypeHoraire>& AHorairesDP,
                             std::vector<TypeHoraire>& AHorairesDJ) const = 0;
    // Lanes that are public holidays on that day and slice; none here.
    virtual TypeCouloirs CouloirsFeries(TypePlage APlage, int32_t ATranche) const;
};

} // namespace orv
