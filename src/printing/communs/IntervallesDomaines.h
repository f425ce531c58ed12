#pragma once
// Week sets cut into runs of consecutive weeks, for the printed timetables (the periods of
// identical timetable, the weeks of the grids of one page, the dates of a course in a cell):
// the runs of a set appended to an array of week sets, and an array of periods completed with
// the runs of the printed weeks that none of its periods covers. Weeks are those of the school
// year (1 to 52); the arrays keep their elements in insertion order.
//
//   TArrayOfDomaine periodes;
//   DecouperDomaineEnTableauDomaines(periodes, semaines);   // {3,4,5,9,10}: [{3,4,5}, {9,10}]
//
// Threads: any; an array belongs to one thread at a time.

#include "values/temps/Domaine.h"
#include "values/types/ArrayOfDomaine.h"

namespace orv {

// Appends the runs of ADomaine in increasing week order after the elements already there;
// nothing for an empty set.
void DecouperDomaineEnTableauDomaines(TArrayOfDomaine& ATableau, const TypeDomaine& ADomaine);
// Adds the runs of ADomaineActif that no element covers: before each element, in position
// order, at most the next run that starts before it; the runs left, after the last element.
// Nothing changes when every active week is covered.
void AjouterIntervallesVidesAuTableauDomaines(TArrayOfDomaine& ATableau, const TypeDomaine& ADomaineActif);

} // namespace orv
