#pragma once
// TVoeuxEtIndispoCouleur: the wishes and unavailabilities of a grid's resources read as the
// colour kind of a cell of a by-day grid: 0 unavailable on every week, 1 on some weeks, 2 wished
// on every week, 3 on some, -1 nothing (the fills are the grid options' COULEURS_INDISPOS).
//
// Threads: the user-interface thread only.

#include "business/voeux/VoeuxEtIndispo.h"
#include "domain/temps/JourOV.h"

#include <cstdint>

namespace orv {

// The colour kinds of a cell.
inline constexpr int32_t cIndispoPeriodeTotale = 0;
inline constexpr int32_t cIndispoPeriodePartielle = 1;
inline constexpr int32_t cIndispoVoeuxTotale = 2;
inline constexpr int32_t cIndispoVoeuxPartielle = 3;

class TVoeuxEtIndispoCouleur : public TVoeuxEtIndispo
{
public:
    explicit TVoeuxEtIndispoCouleur(const TBaseXiOV& AXiB);

    // The colour kind of an hour of a week-day; -1 for a day that is not worked.
    int32_t GetCouleurIndispo(TypeJourOV AJour, int32_t AHoraire) const;

private:
    const TBaseXiOV& FXiB;
};

} // namespace orv
