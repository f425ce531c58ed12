#pragma once
// Public holidays of the open base: periods of whole days (both dates included) in the holiday
// table. The three maintenance operations compute the changes the holiday service makes (merge
// a new period with those it touches, remove a period, keep only the holidays between two
// dates) and write nothing; the others tell whether a day or a week is a holiday, in which weeks
// a day of the week is one, and how many working days holidays take.
//
// Weeks: week w starts on the grid's first date + 7 × (w − 1); days of the week are numbered
// 1 (Monday) to 7. Week sets are walked by their set bits.
// Threads: the user-interface thread only.
//
// Courses on public holidays:
// `CoursSurJoursFeries.h` turns the holiday periods into the weeks of a set that hold one, with a
// 52-byte table of the holiday days of each week, and walks the placed courses taught on one of
// those days by a resource other than a room, handing each to a function of the caller with the
// course cursor on it (a guard puts the cursor back on every path). It sits with the other holiday
// rules rather than with the course screens because the course extraction (`rules/extraction`,
// "Extraire les cours sur jours fériés") walks through it. Holiday periods are read in date order
// from the first day of the set's first week: one that starts earlier is not taken.

#include "business/parcours/DelegueParcours.h"
#include "domain/matieres/JourFerie.h"
#include "domain/temps/JourOV.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
class TDateTime;

// One change to make: the holiday to change (0 for a new one) and its new record.
struct TypeModifJours
{
    uint32_t Numero = 0;
    TypeJourFerie Contenu;
};
using TypeListeModifsJours = std::vector<TypeModifJours>;

// The new period [ADebut, AFin] widened by every holiday that overlaps or touches it (those are
// listed for the service to delete).
void FusionnerPeriodeFeriee(TBaseXiOV& ABase, const TDateTime& ADebut, const TDateTime& AFin, TypeJourFerie& ANouveau,
                            std::vector<uint32_t>& ANumerosAFusionner);
// The holidays to delete and the changes that take [ADebut, AFin] out of the holidays.
void RetirerPeriodeDesJoursFeries(TBaseXiOV& ABase, const TDateTime& ADebut, const TDateTime& AFin,
                                  std::vector<uint32_t>& ANumerosASupprimer, TypeListeModifsJours& AModifs);
// The holidays to delete and the changes that keep only what lies in [ADebut, AFin].
void RestreindreJoursFeriesADates(TBaseXiOV& ABase, const TDateTime& ADebut, const TDateTime& AFin,
                                  std::vector<uint32_t>& ANumerosASupprimer, TypeListeModifsJours& AModifs);
void AjouterModifJours(TypeListeModifsJours& AModifs, uint32_t ANumero, const TypeJourFerie& AContenu,
                       const TDateTime& ADebut, const TDateTime& AFin);

bool EstJourFerie(TBaseXiOV& ABase, const TDateTime& ADate);
// All 7 days of the week are holidays.
bool SemaineFeriee(TBaseXiOV& ABase, uint32_t ASemaine);
TypeDomaine SemainesFerieesDuDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine);
// For some week of the set, the day at that offset from the week's first day is a holiday.
bool JourFerieDansDomaine(TBaseXiOV& ABase, int32_t ADecalage, const TypeDomaine& ADomaine);
// The weeks of the set in which that day of the week is a holiday.
TypeDomaine DomaineFerieDuJour(TBaseXiOV& ABase, TypeJourOV AJour, const TypeDomaine& ADomaine,
                               const TDateTime& APremiereDate);
// 0 when the day is not among AJours; otherwise the weeks of the set in which that day (taken in
// the week of ADateSemaine1 for week 1) is a holiday; the second also takes them out of the set.
uint32_t NombreSemainesOuJourEstFerie(TBaseXiOV& ABase, TypeJourOV AJour, const TypeDomaine& ADomaine,
                                      TypeEnsembleJoursOV AJours, const TDateTime& ADateSemaine1);
uint32_t RetirerSemainesOuJourEstFerie(TBaseXiOV& ABase, TypeJourOV AJour, TypeDomaine& ADomaine,
                                       TypeEnsembleJoursOV AJours, const TDateTime& ADateSemaine1);
// The working days of the set's weeks that are holidays, from the holidays under way at the
// set's first day up to those starting by ADateFin; at most (weeks of the set) × (working days
// of a week).
uint32_t NombreJoursOuvresFeriesSurDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine, const TDateTime& ADateFin,
                                           const TDateTime& APremiereDate);

// Every holiday in date order, the holiday cursor on it, until the callback answers true; the
// cursor is put back. The method form serves the calendar export.
bool ParcourirJoursFeries(TBaseXiOV& ABase, TProcedureParcours APredicat, void* ADonnees);
bool ParcourirJoursFeriesPourMethode(TBaseXiOV& ABase, void* AArgument, const TMethodeParcours& AMethode);

} // namespace orv
