#pragma once
// The printable planning of days over the day grids: each grid under its title and rulers,
// with the planning options of the day grids' genre; no reminder under a grid.
//
//   auto& planning = rapport.CreerImprimable<TImprimablePlanning>(FairePossede<TJoursGrilles>(contexte, genre), contexte);
//
// Threads: the user-interface thread only.

#include "printing/grillesimprimees/ImprimableGrilleOV.h"

namespace orv {

class TJoursGrilles;
class TOptionsImprimablePlanning;

class TImprimablePlanning : public TImprimableGrilleOV
{
public:
    TImprimablePlanning(TRapport& ARapport, Possede<TJoursGrilles> ASources, TContexteGrillesImp& AContexte);

    TOptionsImprimablePlanning& OptionsPlanning() const;
    TJoursGrilles& JoursGrilles() const;

    void ImprimerTitreGrille(TBlocImpression& ABloc) override;
    // A grid a day, or days not chained: the text of the grid's first day over the whole grid
    // (at most a quarter of the block high), only when that day is a holiday in every week of
    // the grid. Otherwise the text of each run of hours of one day across all the lines.
    void DessinerJoursFeries(bool AHorairesEnLigne, TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles) override;
};

} // namespace orv
