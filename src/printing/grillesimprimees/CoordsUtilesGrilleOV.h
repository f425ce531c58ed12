#pragma once
// The useful coordinates of the program's printed grids: the weeks of the grid, the hour labels
// of the base's time grid, the names and dates of the days. A grid with weeks runs its hour axis
// over the places of the week (places per day of the base); a grid without weeks (a month table,
// a planning of unchained days) over the places of one day, the slot saying which day. The
// timetable coordinates add the slots each of the five layouts always shows, the planning ones
// the lines of the grid.
//
//   TCoordsUtilesEmploi coords(base, semaines, 0, TypeGrilleImprimer::impUneGrilleParSemaine);
//   coords.ListerTranches(options);   // the days of the rendering
//
// Threads: the user-interface thread only.

#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/grille/CoordsUtilesGrille.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

class TBaseXiOV;

class TCoordsUtilesGrilleOV : public TCoordsUtilesGrille
{
public:
    // ABase outlives the coordinates.
    TCoordsUtilesGrilleOV(TBaseXiOV& ABase, const TypeDomaine& ADomaine);

    // The days of the rendering.
    TypeArrayTranchesImp ListerTranches(const TOptionsImprimableGrille& AOptions) const override;
    // The stored label of the place in its day when forced or printed; an end label equal to the
    // next place's start label is left out (not forced, not the day's last place); "08h00" is
    // written "8h00".
    QString GetLibelleHoraire(bool ALibelleDeFin, uint32_t APlace, bool AForcer) const override;
    // The name of the week-day of a grid day.
    QString TexteJour(int32_t AJour, bool ANomLong) const override;
    // The date of that week-day in the school week, in the long date format.
    QString TexteJourEtDate(int32_t AJour, int32_t ASemaine) const override;

    const TypeDomaine& Domaine() const { return FDomaine; }

protected:
    TBaseXiOV& Base() const { return FBase; }

private:
    TBaseXiOV& FBase;
    TypeDomaine FDomaine;
};

class TCoordsUtilesEmploi : public TCoordsUtilesGrilleOV
{
public:
    using TypeGrilleImprimer = TOptionsImprimableEmploi::TypeGrilleImprimer;

    // AMoisActif: the relative month of a month table (1 = the month of the first date), else 0.
    TCoordsUtilesEmploi(TBaseXiOV& ABase, const TypeDomaine& ADomaine, uint8_t AMoisActif, TypeGrilleImprimer AGrille);

    // Grid layouts: the rendering's days; week per line: the weeks of the grid; month table: the
    // days of the month whose week-day lies between the first and last days of the rendering
    // and is worked.
    TypeArrayTranchesImp ListerTranches(const TOptionsImprimableGrille& AOptions) const override;
    uint8_t MoisActif() const { return FMoisActif; }

private:
    uint8_t FMoisActif;
    TypeGrilleImprimer FGrille;
};

class TCoordsUtilesPlanning : public TCoordsUtilesGrilleOV
{
public:
    TCoordsUtilesPlanning(TBaseXiOV& ABase, const TypeDomaine& ADomaine, int32_t ANbTranchesPlanning);

    // Lines 1 to the smaller of the lines per grid (at least 1) and the grid's lines.
    TypeArrayTranchesImp ListerTranches(const TOptionsImprimableGrille& AOptions) const override;
    int32_t NbTranchesPlanning() const { return FNbTranchesPlanning; }

private:
    int32_t FNbTranchesPlanning;
};

} // namespace orv
