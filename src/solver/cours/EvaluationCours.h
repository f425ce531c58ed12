#pragma once
// The evaluation of one course: its best start place of the week and weeks
// (MeilleurePlaceCours), how many of its lessons can be placed (NbSeancesPlacables), the
// weighted estimate of a place (EstimationPlace), and the pouring of an evaluation into the table
// of place values and the course diagnosis (RemplirValPlaces).
//
//   Possede<TEvaluation> e = TEvaluateurCours::CreerEvaluationMaster(cours, semaines, {}, ponderations);
//   auto& ec = static_cast<TEvaluationCours&>(*e);
//   TypeCoordGrille coord; TypeDomaine domaine;
//   bool possible = ec.MeilleurePlaceCours(semaines, 4, {}, coord, domaine);
//
// Candidates are compared on five criteria, the first difference deciding: no conflict, more
// weeks, greater total estimate, priority (2 a priority place, 1 the current place), smaller
// distance to the half-board break; on a tie the place met first in the walk stays.
//
// The coefficients of the place values come from the weighting of the evaluation's master
// context when place values are activated, otherwise from the program's default table as it
// stands when the evaluation is made: never from whatever another evaluation set. Each place's
// estimate row is computed once per evaluation.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "solver/evaluation/Evaluation.h"
#include "solver/grille/TablesParPlace.h"
#include "values/conteneurs/EnsembleCardinal.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TDiagnostics;
class TValPlaces;

// Limits the number of weeks chosen at a place (mobile courses).
class TEvaluateurDomaineMobile : public TEvaluateurDomaine
{
public:
    explicit TEvaluateurDomaineMobile(int32_t ANbSemaines) : FNbSemaines(ANbSemaines) {}

    int32_t Coef() override { return 10000; }
    int32_t ValeurSemaine(int32_t) override { return 0; }
    TypeAcceptationSemaine AccepterSemaine(int32_t ASemaine, bool AAvecDomaineResidu,
                                           const TypeDomaine& ADomaineSupp) override;

    int32_t FNbSemaines;
};

class TEvaluationCours;

// Prefers the weeks of best estimate at the place (mobile courses).
class TEvaluateurDomaineMeilleurePlace : public TEvaluateurDomaine
{
public:
    explicit TEvaluateurDomaineMeilleurePlace(TEvaluationCours& AEvaluation) : FEvaluation(&AEvaluation) {}

    int32_t Coef() override { return 1; }
    void Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) override;
    int32_t ValeurSemaine(int32_t ASemaine) override;
    TypeAcceptationSemaine AccepterSemaine(int32_t, bool, const TypeDomaine&) override
    {
        return TypeAcceptationSemaine::cSemaineAcceptee;
    }

private:
    TEvaluationCours* FEvaluation;
    TypeIntegerParSemaine FValeurParSemaine{};
};

// One examined start place during the choice of the best place.
struct TypeCandidatPlace
{
    bool Conflit = true;
    int32_t NbSemaines = 0;
    int32_t Total = 0;
    int32_t Priorite = 0;
    int32_t Distance = 0;
    bool TotalCalcule = false;
    TypeCoordGrille Coord = TypeCoordGrille::Nulle();
    TypeDomaine Domaine;
    TypeIntegerParSemaine Valeurs{};
};

class TEvaluationCours : public TEvaluation
{
public:
    explicit TEvaluationCours(Possede<TContexteEval> AContexte);
    ~TEvaluationCours() override;

    void CreerEvaluateursDomaines(TypeEvaluateursDomaines& AListe) override;
    Possede<TValeurPlace> CreerValeurPlace() override;
    Possede<TDiagnosticPlace> CreerDiagnosticPlace() override;

    // The best start place and its weeks among ADomaine for ANombreSeances lessons; false (and
    // the null coordinate) when no conflict-free place with at least one week exists.
    // ADomaineParCoord and ADomaineImpossibleParCoord receive, per place, the weeks chosen and
    // the impossible weeks when they cover a grid; AValeursDetaillees, when given, each place's
    // estimate.
    bool MeilleurePlaceCours(const TypeDomaine& ADomaine, int32_t ANombreSeances, bool AAvecDomaineResidu,
                             const EnsembleCardinal& APlacesPrioritaires, TypeCoordGrille& AMeilleureCoord,
                             TypeDomaine& AMeilleurDomaine, TypeDomaineParPlace& ADomaineParCoord,
                             TypeDomaineParPlace& ADomaineImpossibleParCoord,
                             TIntegerParSemaineParPlace* AValeursDetaillees);
    bool MeilleurePlaceCours(const TypeDomaine& ADomaine, int32_t ANombreSeances,
                             const EnsembleCardinal& APlacesPrioritaires, TypeCoordGrille& AMeilleureCoord,
                             TypeDomaine& AMeilleurDomaine);
    // How many lessons can be placed at one place and in all; false when only some of them can
    // and the course cannot spread them (superposable, or a constraint coupling the weeks).
    bool NbSeancesPlacables(const TypeDomaine& ADomaine, int32_t ANombreSeances, int32_t& APlacablesMemePlace,
                            int32_t& APlacablesTotal);
    // The place's estimate row (all 52 weeks; ADomaine does not restrict it), computed once per
    // place.
    TypeIntegerParSemaine EstimationPlace(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine);
    // The distance of a start at AHoraire to the half-board break when the base groups courses
    // around it, AHoraire itself otherwise.
    int32_t DistanceDemiJournee(int32_t AHoraire, int32_t ADuree) const;
    // Whether A is strictly better than B (totals computed when that criterion is reached).
    bool EstMeilleur(TypeCandidatPlace& A, TypeCandidatPlace& B);

    const TypeCoefsValeurPlace& Coefs() const { return FCoefs; }
    int32_t NbSemainesMobiles() const { return FNbSemainesMobiles; }

private:
    void CalculerTotal(TypeCandidatPlace& ACandidat);

    int32_t FNbSemainesMobiles = 0;
    TypeCoefsValeurPlace FCoefs{};
    Possede<TValeurPlaceCours> FValeurPlace;
    bool FRegroupementAutourDP = false;
    int32_t FPlaceDemiJournee = 0;
    // Per place of the evaluation grid, its estimate row once computed.
    std::vector<TypeIntegerParSemaine> FEstimations;
    std::vector<uint8_t> FEstimationCalculee;
};

// Pours the evaluation into the table of place values (and the course diagnosis when given):
// per place of the week its causes, then its estimate over the evaluated weeks, with the
// coefficients of APonderationsCalculateur (the program's default table is left alone).
void RemplirValPlaces(TValPlaces& AValPlaces, TEvaluation& AEvaluation, TDiagnostics* ADiagnostics,
                      const TypePonderationsCalculateur& APonderationsCalculateur);

} // namespace orv
