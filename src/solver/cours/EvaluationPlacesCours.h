#pragma once
// The place evaluation of the current course that the course operation checks ask for
// (IEvaluationPlacesCours): the course under the course table's cursor of the base handed in,
// evaluated over the weeks with every family, its place values and its diagnosis filled, no best
// place sought, with the default weighting.
//
//   EnregistrerEvaluationPlacesCours();      // at start-up
//   ...
//   RetirerEvaluationPlacesCours();          // at the end, or in a test's tear-down

#include "core/objet/ObjetInterfacable.h"
#include "solver/operations/VerificationsCours.h"

namespace orv {

class TEvaluationPlacesCours : public TObjetInterfacable, public virtual IEvaluationPlacesCours
{
public:
    ORV_INTERFACES(TObjetInterfacable, IEvaluationPlacesCours)
    void EvaluerPlacesCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ADomaine, TValPlaces& AValPlaces,
                                   TDiagnostics* ADiagnostics) override;
};

// Registers (or removes) the process-wide place evaluation of the current course.
void EnregistrerEvaluationPlacesCours();
void RetirerEvaluationPlacesCours();

} // namespace orv
