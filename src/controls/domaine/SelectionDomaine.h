#pragma once
// What one step of a mouse edit makes of the selection: the week sets before the press, the
// anchor and the week reached give the new selection and the span of weeks whose cells change.
// Kept apart from the widget so every mode can be checked on its own.

#include "controls/domaine/TypesDomaine.h"
#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

struct TypeEntreeSelectionDomaine
{
    TypeModeEditionCustomDomaine Mode = TypeModeEditionCustomDomaine::meDomaine;
    TypeEtatTouchesDomaine Touches = TypeEtatTouchesDomaine::Aucune;
    // The selection saved at the press: the reference of every step of the drag.
    TypeDomaine Sauve;
    // Weeks that may be edited; no other week is ever added or removed.
    TypeDomaine Masque;
    uint32_t Ancre = 0;
    uint32_t Semaine = 0;
    // The press was made with Alt in meDomainePlusAlt: the dragged range replaces the selection.
    bool ParRemplacement = false;
};

struct TypeResultatSelectionDomaine
{
    TypeDomaine Selection;
    // First and last week whose cells change (0 when none).
    uint32_t Premiere = 0;
    uint32_t Derniere = 0;
};

// Whether the week is in the set; weeks outside 1..52 never are.
inline bool SemaineDans(const TypeDomaine& ADomaine, int32_t ASemaine)
{
    return ASemaine >= 1 && ASemaine <= int32_t(TypeDomaine::NombreSemainesAnnee) &&
           ((ADomaine.Masquee() >> ASemaine) & 1u);
}

TypeResultatSelectionDomaine CalculerSelectionDomaine(const TypeEntreeSelectionDomaine& AEntree);

} // namespace orv
