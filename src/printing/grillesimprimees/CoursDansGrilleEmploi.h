#pragma once
// The courses of one printed timetable grid: the courses of the grid's useful resources, in the
// slot and at the place the layout gives them: a day and its place in the day for the three
// grid layouts, a week and its place in the week for one line per week, a day of the month and
// its place in the day for a month table (only the days inside the month).
//
//   TCoursDansGrilleEmploi cours(contexte, false, 0, semaines, false, {durand}, durand);
//   cours.InitialiserCours(options, false);
//
// Threads: the user-interface thread only.

#include "printing/grillesimprimees/CoursDansGrilleOV.h"

#include <vector>

namespace orv {

class TCoursDansGrilleEmploi : public TCoursDansGrilleOV
{
public:
    // An empty ADomaine makes a month table of relative month AMois; AEstEleve: the grid of the
    // student ANumeroRessource.
    TCoursDansGrilleEmploi(TContexteGrillesImp& AContexte, bool AEstEleve, uint8_t AMois, const TypeDomaine& ADomaine,
                           bool ALigneParSemaine, std::vector<uint32_t> ARessources, uint32_t ANumeroRessource);

    void InitialiserCours(const TOptionsImprimableGrille& AOptions, bool ASeulementPremierCours) override;
    uint32_t RessourceDeLaGrille() const override { return FNumeroRessource; }
    // Week per line: the week of the current slot; month table: the school week of its day.
    TypeDomaine DomaineCoursCourant(const TOptionsImprimableGrille& AOptions) const override;

    uint8_t MoisActif() const { return FMoisActif; }
    const std::vector<uint32_t>& RessourcesDansGrille() const { return FRessourcesDansGrille; }

private:
    uint32_t FNumeroRessource;
    std::vector<uint32_t> FRessourcesDansGrille;
    uint8_t FMoisActif = 0;
};

} // namespace orv
