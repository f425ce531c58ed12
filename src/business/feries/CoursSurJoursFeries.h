#pragma once
// The courses taught on a public holiday. SemainesFerieesDuDomaine turns the holiday periods
// into the weeks of a set that hold one (and, per week, which days of the week are holidays);
// ParcourirCoursSurJoursFeries hands each placed course taught on one of those days to a
// function of the caller, the course cursor on it, and puts the cursor back at the end.
//
// Days and weeks are counted from the whole day of the grid's first date D0: the day of the
// week of a date d is (d − D0) mod 7 (0 the first day), its week (d − D0) div 7 + 1. The day
// table has one byte per week 1 to 52, bit j for day j.
//
//   TypeDomaine feriees;
//   TypeJoursFeriesParSemaine jours;
//   SemainesFerieesDuDomaine(base, nombreJoursOuvres, DomainePlein, &jours, feriees);
//   ParcourirCoursSurJoursFeries(base, [&](int32_t) { marquer(courant()); return 0; }, 0, domaine, false);
//
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <array>
#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;

using TypeJoursFeriesParSemaine = std::array<uint8_t, 52>;

// AResultat: the weeks of ADomaine holding a holiday on day AJour of the week, or on any day
// when AJour equals the count of working days. The day table, when given, is cleared and then
// gets the bit of every holiday day that passes that test in a week of ADomaine. Only the
// holidays that start between the first day of the domain's first week and the last day of its
// last week are read: one that starts earlier is not taken, even for its days inside the domain.
void SemainesFerieesDuDomaine(TBaseXiOV& ABase, int32_t AJour, const TypeDomaine& ADomaine,
                              TypeJoursFeriesParSemaine* AJoursParSemaine, TypeDomaine& AResultat);

// Called with the course cursor on the course found; non-zero stops the walk.
using TFonctionCoursFerie = std::function<int32_t(int32_t AValeur)>;

// Walks the child and simple courses that are imposed or placed (extracted and visible ones
// only when AExtraitsSeulement) and calls AFonction(AValeur) once for each course whose place
// falls on a holiday of one of its weeks in ADomaine (weeks 1 to 52) where a resource other
// than a room takes part. The last value the function returned, 0 when never called.
int32_t ParcourirCoursSurJoursFeries(TBaseXiOV& ABase, const TFonctionCoursFerie& AFonction, int32_t AValeur,
                                     const TypeDomaine& ADomaine, bool AExtraitsSeulement);

} // namespace orv
