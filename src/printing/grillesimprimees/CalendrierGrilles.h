#pragma once
// The calendar the printed grids share: the days of a month table (a relative month of the
// school year, 1 being the month of the first date), the date of a day of such a month, the
// school week it falls in, and the week-day of a grid day. Read from the base's time grid.
//
//   JoursDuMoisImprimes(base, 1, {0, 1, 2, 3, 4});   // the worked Mondays to Fridays of month 1
//
// Threads: the user-interface thread only.

#include "domain/temps/JourOV.h"
#include "platform/rtl/DateTime.h"
#include "printing/grille/CoordsUtilesGrille.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

// The set of one week.
TypeDomaine DomaineDeSemaine(uint32_t ASemaine);
// The first and last days of a relative month (month 1 starts on the first date, month 13 ends
// the day before the first date's day); false for a month outside 1..13.
bool BornesDuMois(TBaseXiOV& ABase, uint8_t AMois, TDateTime& APremier, TDateTime& ADernier);
// The date of day AJour (1..31) of the calendar month of the relative month; false when the
// month has no such day.
bool DateDuJourDuMois(TBaseXiOV& ABase, uint8_t AMois, int32_t AJour, TDateTime& ADate);
// The first and last week-days of the grid days given (those beyond the working days left
// out); false when none is left.
bool BornesJoursUtiles(TBaseXiOV& ABase, const std::vector<uint32_t>& AJoursUtiles, TypeJourOV& APremier,
                       TypeJourOV& ADernier);
// The day numbers of the month's days, from its first to its last, whose week-day lies between
// the week-days of the first and last grid days given and is a working day.
TypeArrayTranchesImp JoursDuMoisImprimes(TBaseXiOV& ABase, uint8_t AMois, const std::vector<uint32_t>& AJoursUtiles);
// The school week of a date (1 on the first date).
int32_t SemaineScolaire(TBaseXiOV& ABase, const TDateTime& ADate);
// The week-day of a grid day (its rank among the working days).
TypeJourOV JourOVDuJourGrille(TBaseXiOV& ABase, int32_t AJourGrille);
// The grid day of a week-day.
int32_t JourGrilleDuJourOV(TBaseXiOV& ABase, TypeJourOV AJour);
// The date of a grid day in a school week.
TDateTime DateDuJourGrille(TBaseXiOV& ABase, int32_t AJourGrille, int32_t ASemaine);

} // namespace orv
