#pragma once
// The apprenticeship rubric cells (T1, T2, T3, A1, A2 of the weekly follow-up, the annual T1, A1
// and A2 of the teacher list): no input, a click opens the detail of the courses of that rubric
// over the weeks of the cell. The rubric is the sub-family named after the member in the subject
// family "CFA".
//
//   TypeSemainesRubriqueCFA s{.ListeSuiviHebdomadaire = true, .Rang = 3, .SelonDomaine = true,
//                             .DomaineAffichage = domaine};
//   EditerRubriqueCFA(base, TypeRubriqueCFA::T1, s, false, ouvrirDetail, continuer);
//
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;

enum class TypeRubriqueCFA : uint8_t { T1, T2, T3, A1, A2 };

// Where the cell is and the weeks it may stand for.
struct TypeSemainesRubriqueCFA
{
    // The list is the weekly follow-up list of the apprenticeship screen.
    bool ListeSuiviHebdomadaire = false;
    // There: the rank (from 1) of the first selected row, and whether the rows are the weeks of
    // the display domain (bit 0 of the user's weekly follow-up setting) rather than weeks 1, 2…
    uint32_t Rang = 0;
    bool SelonDomaine = false;
    // Elsewhere: the annual recap is on display (its weeks are the display domain), else the
    // weeks the current displays work on.
    bool RecapAnnuel = false;
    TypeDomaine DomaineAffichage;
    TypeDomaine SemainesCourantes;
};

// The weeks of the detail: in the weekly follow-up the single week of the selected row.
TypeDomaine SemainesRubriqueCFA(const TypeSemainesRubriqueCFA& ASemaines);

// The name of the member's sub-family ("T1"…).
const char* NomRubriqueCFA(TypeRubriqueCFA ARubrique);

// Opens the detail (AOuvrirDetail with the sub-family and the weeks) unless on the creation row
// or when the family or the sub-family is missing from the base; the editing always ends.
void EditerRubriqueCFA(TBaseXiOV& ABase, TypeRubriqueCFA ARubrique, const TypeSemainesRubriqueCFA& ASemaines,
                       bool ACreation,
                       const std::function<void(uint32_t ASousFamille, const TypeDomaine& ASemaines)>& AOuvrirDetail,
                       bool& AContinuerEdition);

} // namespace orv
