#pragma once
// TSXGrilleCoursEmploiHebdo: the view of a weekly grid. While a course is dragged, each cell says
// whether its week is a target (the fill colours of the course grids' margin: possible,
// pedagogical, excluded) instead of counting weeks; the move templates carry the rank of their
// week among the recommended weeks; the hint of a cell gives its date.
//
// Threads: the user-interface thread only.

#include "screens/planning/hebdo/EtatCelluleDeplacementHebdo.h"

#include "platform/rtl/Possede.h"
#include "screens/planning/grille/SXGrilleCours.h"

#include <cstdint>

namespace orv {

class TSXGrilleCoursEmploiHebdo : public TSXGrilleCours
{
public:
    using TSXGrilleCours::TSXGrilleCours;

    Possede<TSXGabaritDeplacement> CreerGabaritDeplacement(int32_t ATranche, TypeCouleurGrille ACouleurActif,
                                                                 TypeCouleurGrille ACouleurPassif) override;
    QString ProposerHint(TypeEtatShift AShift, const TypeCelluleMaster& ACellule) const override;
    // No week counts; both halves in the cell's state.
    TypeEvaluationCelluleDiagnostic EvaluerCelluleDiagnostic(const TypeCelluleMaster& ACellule) const override;

    // The state of a cell while a course is dragged (EtatCelluleDeplacementHebdo), 0 when no
    // course is dragged.
    int32_t GetEtatCelluleDeplacement(const TypeCelluleMaster& ACellule) const;
    // What that state is computed from; false when no course is dragged.
    bool EntreesEtatCellule(const TypeCelluleMaster& ACellule, TypeEntreesEtatCelluleHebdo& AEntrees) const;

protected:
    // Within one paint the moved course, its siblings, the selection and the locked weeks are the
    // same for every cell: they are read once a paint.
    void paintEvent(QPaintEvent* AEvenement) override;

private:
    // What every cell of the paint in progress shares; valid only during a paint.
    mutable TypeEntreesEtatCelluleHebdo FEntreesCommunes;
    mutable uint32_t FCoursEntreesCommunes = 0;
    mutable bool FEntreesCommunesValides = false;
    bool FEnPeinture = false;
};

} // namespace orv
