#pragma once
// The value of one candidate place of the evaluated course, week by week and by kind of
// criterion, and the comparison of two places.
//
// TValeurPlaceCours keeps one row of 52 weekly values per kind (TypeGenreValPlace); its last
// row is the weighted estimate that compares places. The weights come from a coefficient
// table handed to the value at creation: an evaluation builds its own from the weighting it is
// given (CoefsDePonderations), so that the same course with the same weighting always gets the
// same best place whatever was evaluated before. The program's table (DeclarerCoefs: 50, 15,
// 500 and -10 at start) is only the default for values created without a weighting.
//
// Additions saturate at the infinities (TMethodesMathematique), so that a place marked
// forbidden stays so.
//
// - **A cousinage is a record the diagnoses name** (`solver/valeurs/Cousinage.h`), so that
//   `TDiagnosticPlace::AjouterCousinage` sits with the diagnoses; its application-level form
//   (`TCousinageOV`) and the evaluated resources live in `solver/contexte`.
//
// - **Contexts own their master unless shared**: `TContexteEval` takes the master as a `Possede`
//   (owned) or by reference (shared with other contexts); `_DetacherContexteMaster` hands an owned
//   master back.
//
// - **Constraint families are constant objects** (`TMetaContrainteClasse` is a pointer to one);
//   evaluator configurations list them in order.
//
// - **A cousin without a place adds no day**: the yearly-days family ignores a cousinage outside the
//   evaluated weeks whose course has no place (the evaluated course not yet placed), instead of
//   marking a day from the null coordinate.
//
// - **The yearly-days family counts once for the week**: every cousin counts at every place on all
//   its weeks, so one counter serves every place and the days worked per week are computed once per
//   evaluation (results as with one counter per place).
//
// - **Blockers of a threshold cause** are listed oldest contribution first (each contribution,
//   newest first, is put at the head of the element's list).
//
// - **An evaluation weighs place values with its own weighting**: `TEvaluationCours` takes its
//   coefficients from its master context's weighting when place values are activated (the program's
//   default table otherwise, as it stands when the evaluation is made), and `RemplirValPlaces` from
//   the weighting it is given; `DeclarerCoefs` sets only the default, so a course's best place never
//   depends on which screen evaluated last.
//
// - **Place diagnoses are memorised per (place, weeks)** by the evaluation
//   (`TEvaluation::DiagnosticPlaceMemorise`): the week choice and the place-value filling share
//   them, and a week evaluator completing a diagnosis (the yearly presence, in residue mode) makes
//   the evaluation forget them. The driver's per-place tables of best and impossible weeks are kept
//   from one evaluation to the next. Counters of evaluations, cousinages, constraints applied and
//   places diagnosed (`CompteursEvaluation.h`) serve benches and traces.
//
// - **Test and bench helpers of the solver live in `solver/testing`**, linked by tests and benches
//   only.
//
// The placement and the search follow these decisions:
//
// - **A refused placement is not a success.** `PoserCours` answers the course given when it wrote
//   nothing (blockers that may not go, weeks outside the potential weeks), as it does after a
//   placement; every caller that must know asks `CoursPoseSurSemaines` (the course or its placed
//   part in the state, at the place, on weeks within those asked), and the search counts a trial
//   failed otherwise.
//
// - **Trials nest in the open base's transactions.** The search opens its transactions through
//   `TBaseXi::CreerTransaction` of the open base, so that the stored base and the tests' stand-in
//   (`essaixi::TBaseTransEssai`) serve alike; a failed trial rolls back and reopens.
//
// - **Failure loads are taken once.** The resolution records the load each course brings to the
//   remaining total and takes it back when the course leaves the work list (placed, gone or
//   irremediable); totals never go below 0, so a full success answers true.
//
// - **The rearrangement never returns.** Besides the (course, place, weeks) it moves a course to, it
//   records the one the course leaves; the table lives for one rearrangement.
//
// - **The failure analysis** counts each resource's own loads (its related resources are not
//   combined yet); a fixed course that may be split keeps the weeks free at some start; a course
//   with no potential week among the processing weeks is not analysable (the search decides, and
//   fails at once).

#include "business/evaluation/PonderationsCalculateur.h"
#include "values/numerique/VecteurSemaine.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <array>
#include <cstdint>

namespace orv {

enum class TypeGenreValPlace : uint8_t {
    GVP_VoeuxRessource,
    GVP_VoeuxCours,
    GVP_IndisposDuresRessource,
    GVP_IndisposDuresCours,
    GVP_NbTDMemeDuree,
    GVP_RepulsionMatiere,
    GVP_AncienneValeurEvalRess,
    GVP_EstimationAncienneValeur,
};
inline constexpr int32_t NombreGenresValPlace = 8;

using TypeCoefsValeurPlace = std::array<int32_t, NombreGenresValPlace>;

// Every coefficient 0, then GVP_AncienneValeurEvalRess 1 and the four given.
void DeclarerCoefs(TypeCoefsValeurPlace& ACoefs, int32_t ACoefVoeuCours, int32_t ACoefVoeuRessource,
                   int32_t ACoefTD, int32_t ACoefRepulsionMatiere);
// The coefficients of a weighting: its course and resource wishes, 500 for parallel TD parts,
// and its subject grouping.
TypeCoefsValeurPlace CoefsDePonderations(const TypePonderationsCalculateur& APonderations);
// The program's default table, DeclarerCoefs(50, 15, 500, -10) until changed.
TypeCoefsValeurPlace& CoefsValeurPlace();
// Puts the program's table back to its start values (program start, tests).
void ReinitialiserCoefsValeurPlace();

class TValeurPlace
{
public:
    TValeurPlace() = default;
    virtual ~TValeurPlace() = default;
    TValeurPlace(const TValeurPlace&) = default;
    TValeurPlace& operator=(const TValeurPlace&) = default;

    virtual void Clear() = 0;
    virtual QString Dump(const TypeDomaine& ADomaine) const = 0;
};

class TValeurPlaceCours : public TValeurPlace
{
public:
    // ACoefs (not owned) outlives the value; the program's table by default.
    explicit TValeurPlaceCours(const TypeCoefsValeurPlace* ACoefs = &CoefsValeurPlace());

    // The program's default table (values created without a table of their own).
    static void DeclarerCoefs(int32_t ACoefVoeuCours, int32_t ACoefVoeuRessource, int32_t ACoefTD,
                              int32_t ACoefRepulsionMatiere);

    void Clear() override;
    const TypeCoefsValeurPlace& Coefs() const { return *FCoefs; }
    QString Dump(const TypeDomaine& ADomaine) const override;

    // Adds AValeur to the kind's row on the weeks of ADomaine; the estimate takes
    // AValeur × coefficient only when that product is positive (only contributions of the
    // coefficient's sign count).
    void AjouterValeur(int32_t AValeur, TypeGenreValPlace AGenre, const TypeDomaine& ADomaine);
    // Adds the weekly values to the kind's row on the weeks of ADomaine; the estimate takes
    // coefficient × value whatever their signs, for any non-zero coefficient (a negative one,
    // as subject repulsion, pushes the estimate down).
    void AjouterValeurs(const TypeIntegerParSemaine& AValeurs, TypeGenreValPlace AGenre, const TypeDomaine& ADomaine);

    const TypeIntegerParSemaine& Valeurs(TypeGenreValPlace AGenre) const { return FValeurs[size_t(AGenre)]; }
    const TypeIntegerParSemaine& EstimerAncienneValeur() const
    {
        return FValeurs[size_t(TypeGenreValPlace::GVP_EstimationAncienneValeur)];
    }

    // Sum over the weeks of ADomaine of (estimate of AVal2 - estimate of AVal1), saturated:
    // positive when AVal2 is the better place.
    static int32_t Comparer(const TValeurPlaceCours& AVal1, const TValeurPlaceCours& AVal2, const TypeDomaine& ADomaine);

private:
    const TypeCoefsValeurPlace* FCoefs;
    std::array<TypeIntegerParSemaine, NombreGenresValPlace> FValeurs{};
};

} // namespace orv
