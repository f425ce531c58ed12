#pragma once
// The period of a display bounded by two combo boxes: one lists the working days of the first
// displayed week, the other those of the last. An entry's position is the day's position among
// the working days, so the n-th entry (from 0) starts at place n × places per day.
//
//   TDateTime debut = 0, fin = 0;
//   InitialiserComboDate(comboDebut, grille, premierJour, domaine.PremiereSemaine(), 0, debut);
//   InitialiserComboDate(comboFin, grille, dernierJour, domaine.DerniereSemaine(), debut, fin);
//   TypeSemaineEtPlace p;
//   DonnerDebutPeriodeComboDate(comboDebut, &contexte, domaine, p);   // first place of the day
//
// Threads: the user-interface thread only.
//
// The teaching services:
// `screens/periode` turns two combo boxes of working days into the bounds of a period.

#include "domain/temps/JourOV.h"

#include <cstdint>

namespace orv {

class TParametresSemaineEtPlace;
class TParametresTemps;
class TSXbsSkinComboBox;
struct TypeDomaine;
struct TypeSemaineEtPlace;

// Week 0 empties and disables the box; otherwise it is enabled and lists the working days of the
// week ("dddddd"), the entry of AJour selected, or the last entry when AJour is not worked. No
// event of the box fires.
void RemplirComboJoursOuvres(TSXbsSkinComboBox& ACombo, const TParametresTemps& AGrille, uint32_t ASemaine,
                             TypeJourOV AJour);

// Fills the box for the week with the day of ADate selected (AJourParDefaut when ADate is 0);
// for a week other than 0, ADate becomes the date of the selected day in that week. When ADateMin
// is not 0 and later, ADate becomes ADateMin and the box shows its day.
void InitialiserComboDate(TSXbsSkinComboBox& ACombo, const TParametresTemps& AGrille, TypeJourOV AJourParDefaut,
                          uint32_t ASemaine, TDateTime ADateMin, TDateTime& ADate);

// Both boxes of a span over the displayed weeks ADomaine: the first on ADateDebut's day of the
// first week (the first working day by default), the second on ADateFin's day of the last week
// (the last working day by default). Neither keeps the end from lying before the start.
void InitialiserCombosPeriode(TSXbsSkinComboBox& ADebut, TSXbsSkinComboBox& AFin, const TParametresTemps& AGrille,
                              const TypeDomaine& ADomaine, TDateTime& ADateDebut, TDateTime& ADateFin);

// The first place of the day chosen in the first week of ADomaine. An empty set gives week 1,
// place 0, APosition.Parametres left as it was.
void DonnerDebutPeriodeComboDate(const TSXbsSkinComboBox& ACombo, TParametresSemaineEtPlace* AParametres,
                                 const TypeDomaine& ADomaine, TypeSemaineEtPlace& APosition);
// The last place of the day chosen in the last week of ADomaine; an empty set as above.
void DonnerFinPeriodeComboDate(const TSXbsSkinComboBox& ACombo, TParametresSemaineEtPlace* AParametres,
                               const TypeDomaine& ADomaine, TypeSemaineEtPlace& APosition);

} // namespace orv
