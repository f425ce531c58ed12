#pragma once
// Whether a cell of a weekly grid is a target for the course being dragged, and in which colour:
// 0 no mark, 1 possible, 2 pedagogical (a tolerated week), 3 excluded (the course would fall
// short of its weeks outside the best weeks of that place). The rule reads week sets only, so
// the view gathers them (the course, its siblings, the selection, the locked weeks, the place's
// diagnosis) and the rule stays apart from painting.

#include "values/temps/Domaine.h"

#include <cstdint>

namespace orv {

inline constexpr int32_t cEtatCelluleAucun = 0;
inline constexpr int32_t cEtatCellulePossible = 1;
inline constexpr int32_t cEtatCellulePedagogique = 2;
inline constexpr int32_t cEtatCelluleExclu = 3;

struct TypeEntreesEtatCelluleHebdo
{
    // The cell's weeks (its own week).
    TypeDomaine SemainesCellule;
    // The moved course.
    TypeDomaine DomaineCours;
    TypeDomaine DomainePotentiel;
    bool CoursMobile = false;
    uint32_t NombreSemaines = 0;
    // The weeks its sibling courses take.
    TypeDomaine Freres;
    // The weeks the selection concerns, the locked weeks, the grid's weeks.
    TypeDomaine Selection;
    TypeDomaine Verrouillees;
    TypeDomaine SemainesGrille;
    // At the cell's place, over the whole year: blocking and holiday weeks, tolerated weeks, the
    // best weeks.
    TypeDomaine Bloquantes;
    TypeDomaine Tolerees;
    TypeDomaine Meilleures;
};

// The target weeks of the cell (empty: not a target).
TypeDomaine SemainesCiblesCelluleHebdo(const TypeEntreesEtatCelluleHebdo& AEntrees);
int32_t EtatCelluleDeplacementHebdo(const TypeEntreesEtatCelluleHebdo& AEntrees);

} // namespace orv
