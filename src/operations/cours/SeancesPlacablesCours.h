#pragma once
// The placeable-lessons cell of the course list: how many of the course's lessons the solver can
// still place on the weeks, its label, colour, hint and sort rank. The evaluation is costly, so
// the cell is kept in the cache handed in until the cache is cleared.
//
//   TypeResultNbSeancesPlacables r;
//   CalculerSeancesPlacables(ctx, cours, ctx.Parametres.DomaineTraitement(), r);   // "3/5"
//
// Threads: the user-interface thread only.

#include "operations/cours/ContexteOperationsCours.h"

#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;

// The outcome of the count of placeable lessons.
enum class TypeVerdictSeancesPlacables : uint8_t { NonEvaluable, Partiel, Complet };

struct TypeEvaluationSeancesPlacables
{
    TypeVerdictSeancesPlacables Verdict = TypeVerdictSeancesPlacables::NonEvaluable;
    int32_t NbSeances = 0;  // lessons to place
    int32_t Total = 0;      // placeable lessons
    int32_t MemePlace = 0;  // placeable at the same place
};

// The cell's colours (TColor values) and ranks.
struct TypeCouleursSeancesPlacables
{
    int32_t Aucune = 8741580;    // nothing placeable
    int32_t Toutes = 9501584;    // every lesson, at one place
    int32_t Partielle = 6737151; // some lessons, or every one only by splitting
};

// The cell of an evaluation.
TypeResultNbSeancesPlacables CelluleSeancesPlacables(const TypeEvaluationSeancesPlacables& AEvaluation,
                                                     const TypeCouleursSeancesPlacables& ACouleurs = {});

// The solver's count on the weeks of ABase (which outlives the evaluator), with the user's
// holiday option and lock states.
using TEvaluateurSeancesPlacables =
    std::function<TypeEvaluationSeancesPlacables(uint32_t ACours, const TypeDomaine& ADomaine)>;
TEvaluateurSeancesPlacables EvaluateurSeancesPlacablesSolveur(TBaseXiOV& ABase,
                                                              const IParametresOperationsCours& AParametres);

// A cached cell with a label is answered as it is; otherwise the course is evaluated and the cell
// stored. Without an evaluator the solver's.
void CalculerSeancesPlacables(TContexteOperationsCours& AContexte, uint32_t ACours, const TypeDomaine& ADomaine,
                              TypeResultNbSeancesPlacables& AResultat,
                              const TEvaluateurSeancesPlacables& AEvaluateur = {});

} // namespace orv
