#pragma once
// The editability summary of the courses shown together on the course sheet: how many courses
// each week editor of the sheet concerns (potential weeks, course weeks, number of sessions),
// the weeks all of them share and where they disagree, the weeks that may change and the bounds
// of the number of sessions. It is computed for the current course of the courses table of the
// base handed in and merged course by course:
//
//   TypeEditabiliteCours e;
//   InitialiserEditabilite(e);
//   for (uint32_t n : coursDeLaFiche)
//       AjouterEditabiliteCoursNumero(base, e, n, false);
//
// Every week set is taken within the weeks of the school year. Locked weeks (the time grid's
// locked weeks) are never editable; with read-only access (TypeAcces::Consultation) nothing is.
// Every look at another course (the father, the children, the brothers) puts the courses'
// cursor back where it was.
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

class TBaseXiOV;

struct TypeEditabiliteCours
{
    // Courses whose potential weeks can be edited (mobile courses; a father counts its children).
    uint32_t NombreAvecPotentiel = 0;
    // Courses that have weeks.
    uint32_t NombreAvecDomaineCours = 0;
    // Courses whose number of sessions can be edited.
    uint32_t NombreAvecEditeurSessions = 0;
    uint32_t MinimumNbSessions = 0;
    uint32_t MaximumNbSessions = 0;
    // The lowest number of potential weeks required.
    uint32_t MinimumSessionsPotentielles = 0;
    // The common number of sessions, -1 when the courses differ.
    int32_t ValeurNbSessions = 0;
    TypeDomaine CumulDomainePotentiel;
    TypeDomaine DomainePotentielEditable;
    TypeDomaine DifferenceDomainesPotentiels;
    TypeDomaine CumulDomaineCours;
    TypeDomaine DomaineCoursEditable;
    TypeDomaine DifferenceDomainesCours;
    TypeDomaine DomaineRessourceEditable;
};

// Counts, bounds and value 0, every week set empty.
void InitialiserEditabilite(TypeEditabiliteCours& AEditabilite);
// The summary of the current course alone (an empty one when the cursor is on no course).
void CalculerEditabiliteCoursCourant(TBaseXiOV& ABase, TypeEditabiliteCours& AEditabilite);
// With ARemplacer the summary becomes the current course's; otherwise the current course is
// merged into it. A part the summary has not counted yet (no course with potential weeks, with
// weeks, with a sessions editor) takes the course's own values, as a replacement would.
void AjouterEditabiliteCours(TBaseXiOV& ABase, TypeEditabiliteCours& AEditabilite, bool ARemplacer);
// The same for the course of that number, the cursor put back; false when it does not exist.
bool AjouterEditabiliteCoursNumero(TBaseXiOV& ABase, TypeEditabiliteCours& AEditabilite, uint32_t ANumeroCours,
                                   bool ARemplacer);
// Takes the current course's three counts off the summary's, stopping at 0; the week sets and
// bounds stay.
void SoustraireEditabiliteCours(TBaseXiOV& ABase, TypeEditabiliteCours& AEditabilite);
// Whether two summaries differ enough for the sheet's week editors to be rebuilt.
bool EditabilitesDifferentes(const TypeEditabiliteCours& A, const TypeEditabiliteCours& B);

} // namespace orv
