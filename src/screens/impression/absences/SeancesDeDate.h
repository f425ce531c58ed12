#pragma once
// The lessons the attendance-sheet dialog prints, gathered from its world: on a chosen date, the
// lessons of the courses a list of resources attends that day in the options' time slot (none
// when the date lies after the year's end), ordered as the sheets are sorted; over a week set,
// the lessons of one course, one a week it is taught in. A course without students over the
// lesson's weeks gives none.
//
//   AjouterSeancesDeRessources(monde, promotions, date, options, false, seances);
//   AjouterSeancesDuCours(monde, 12, monde.DomaineAffichage(), options, seances);
//
// Threads: the user-interface thread only.

#include "screens/impression/absences/SeanceFeuillePresence.h"

#include <cstdint>
#include <vector>

namespace orv {

class IMondeImpFeuillePresence;
class TDateTime;
class TOptionsFeuillePresence;

void AjouterSeancesDeRessources(const IMondeImpFeuillePresence& AMonde, const std::vector<uint32_t>& ARessources,
                                TDateTime ADate, const TOptionsFeuillePresence& AOptions, bool AParEnseignant,
                                std::vector<TSeanceFeuillePresence>& ASeances);
void AjouterSeancesDuCours(const IMondeImpFeuillePresence& AMonde, uint32_t ANumeroCours, const TypeDomaine& ASemaines,
                           const TOptionsFeuillePresence& AOptions, std::vector<TSeanceFeuillePresence>& ASeances);

} // namespace orv
