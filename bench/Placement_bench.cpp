// The placement of whole generated bases (200 to 1,600 courses, every course unplaced first):
// the courses are placed in urgency order (hardest first) at the best place the course
// evaluation driver finds (EvaluerMeilleurePlace, then PoserCours); the courses that fail are
// then given to the resolution of failures for two passes (levels 2 and 3).
//
//   PlacementBaseFacile: the easy bases of the generator (weeks about a fifth full), where the
//       greedy pass places every course: the speed of the evaluation and placement alone.
//   PlacementBaseSerree: tight bases (see TIGHT below: resources nearly full, unavailabilities
//       on places the generator left free), where the greedy pass leaves about a tenth of the
//       courses in failure and the best-place search, its trials, rollbacks and evictions
//       take over. A complete timetable exists (the base as generated).
//   PlacementBaseSerreeMoitie: one course in two of the tight timetable as generated taken off
//       and placed again (the others stay): blockers evicted by a trial can go back where the
//       generator had them, so the search succeeds where the run from scratch cannot.
//   PlacementBaseSerreeToutesPasses: the tight run with no limit on the passes of the
//       resolution (each pass allows one level of eviction more).
//   PlacementBaseSerreeBudget: the tight run (two passes) with a wall-time budget of 25 ms on
//       the resolution; the budget raises the interruption flag through the progress
//       interface, and the run must stop within one trial.
//
// Counters, over the courses the run places: the share placed after the greedy pass
// (part_glouton) and at the end (part_placee), courses placed a second (placed at the end over
// the whole time), evaluations, trials and rollbacks per placed course, the time of the
// resolution alone, the courses left in failure with a reason (irremediables); for the budget,
// whether the flag rose, the time from the end of the budget to the resolution's return
// (arret_ms) and, at most, the trials begun after the end of the budget. The time is the whole
// run (greedy pass and resolution; the base is made outside it).
//
// Measured (Release, medians of 3 runs, wall time; 8 cores shared with other builds, load
// average about 3; the figures move with the load):
//                        courses  greedy  final   courses/s  eval.  trials  rollb.  resol.  total
//   Facile                  200    100 %   100 %    4,100     1.0    0       0       0 ms    49 ms
//                         1,600    100 %   100 %    3,650     1.0    0       0       0 ms   440 ms
//   Serree                  200   90.0 %  91.0 %    2,130     5.4    1.41    2.97    56 ms    86 ms
//                           400   90.8 %  90.8 %    2,590     3.7    0.84    1.87    75 ms   141 ms
//                           800   91.5 %  91.6 %    2,990     3.2    0.70    1.56   119 ms   246 ms
//                         1,600   89.8 %  89.9 %    3,580     3.1    0.64    1.47   194 ms   403 ms
//   SerreeMoitie            100   95.0 %  96.0 %    5,900     1.6    0.21    0.42     3 ms    17 ms
//     (courses placed       200   97.0 %  99.5 %    6,440     1.3    0.10    0.12     3 ms    31 ms
//      again, of a base     400   98.0 %  99.3 %    6,400     1.2    0.08    0.12     5 ms    63 ms
//      twice that size)     800   97.3 %  98.8 %    5,870     1.2    0.08    0.11    14 ms   135 ms
//   SerreeToutesPasses      200   90.0 %  91.0 %    2,660     5.7    1.50    3.23    45 ms    69 ms
//                         1,600   89.8 %  89.9 %    3,480     3.3    0.69    1.63   216 ms   413 ms
//   SerreeBudget (25 ms)    800: the flag rose, the resolution returned 0.05 ms after the end
//                                of the budget, no trial begun after it;
//                         1,600: 0.05 ms after, at most one trial begun after it.
// Per placed course: evaluations, trials, rollbacks. From scratch the resolution places few of
// the greedy pass's failures on the tight bases (2 of 20 at 200 courses, 1 of 163 at 1,600),
// and further passes add nothing (every course left ends with a reason): an evicted blocker
// finds no place to try (at the last level a course only takes a free place; below it a place
// may have 2 blockers at most, and the places of a nearly full base have more); the solver's
// trace of the 1,600-course run shows 911 of the 913 searches of evicted blockers ending with
// no place to try. When half the
// courses stay where the generator put them, the resolution places a fifth to five sixths of
// the failures (1 of 5, 5 of 6, 5 of 8, 12 of 22). The search is not slow:
// the resolution of 1,600 courses takes about 0.2 s; a profile shows no single hot spot (the
// evaluation's occupation, cousinages and symptom categorisation, a few per cent each).

#include "business/evaluation/PonderationsCalculateur.h"
#include "business/testing/GenerateurBaseEssai.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "solver/contexte/ContexteMaster.h"
#include "solver/cours/EvaluerCours.h"
#include "solver/evaluation/Evaluation.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "solver/placement/EvaluationCoursSolveur.h"
#include "solver/placement/PlacementCours.h"
#include "solver/resolution/RecherchePlace.h"
#include "solver/resolution/ResolutionEchecs.h"
#include "timetable/base/BaseXiOV.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace orv {
namespace {

using HorlogeBench = std::chrono::steady_clock;

// Counts the evaluations made through the driver.
class TEvaluationCompteeBench : public TEvaluationCoursPilote
{
public:
    Possede<TEvaluation> CreerEvaluation(uint32_t ACours, Possede<TContexteMaster> AMaster,
                                         bool ASuperposition) override
    {
        ++Evaluations;
        return TEvaluationCoursPilote::CreerEvaluation(ACours, std::move(AMaster), ASuperposition);
    }
    int64_t Evaluations = 0;
};

// Raises the interruption flag once the end of the budget is past. Notes whether it was raised
// and how many trials had begun at the last poll that answered no: every trial begun after the
// end of the budget came after that poll.
class TBudgetBench : public TObjetInterfacable, public virtual IProgressionSolutionneur
{
public:
    explicit TBudgetBench(HorlogeBench::time_point AFin) : Fin(AFin) {}
    ORV_INTERFACES(TObjetInterfacable, IProgressionSolutionneur, IInterruptible)
    bool Interruption() override
    {
        if (HorlogeBench::now() < Fin) {
            EssaisAuDernierNon = StatistiquesRecherche().Essais;
            return false;
        }
        Leve = true;
        return true;
    }
    void IndiquerPasse(uint32_t, uint32_t) override {}
    void AfficherEtat(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override {}
    void EtatModifie() override {}

    const HorlogeBench::time_point Fin;
    bool Leve = false;
    uint64_t EssaisAuDernierNon = 0;
};

// Counts over the courses the run places.
struct TypeMesurePlacementBench
{
    uint32_t Cours = 0;
    uint32_t PlacesGlouton = 0;
    uint32_t PlacesFin = 0;
    uint32_t Irremediables = 0; // left in failure with a reason (proved impossible by the search or the analysis)
    double Duree = 0;           // seconds, the whole run
    double DureeResolution = 0; // seconds, the resolution alone
    int64_t Evaluations = 0;
    uint64_t Essais = 0;
    uint64_t Retours = 0;
    bool DrapeauLeve = false;
    double ArretApresEcheance = 0; // seconds from the end of the budget to the resolution's return
    uint64_t EssaisApresEcheance = 0; // at most: trials begun since the last poll before the end
};

uint32_t CompterPlacesBench(TBaseXiOV& ABase, const std::vector<uint32_t>& ACours)
{
    uint32_t n = 0;
    for (uint32_t c : ACours)
        n += ABase.XiCours()->Get(c).Etat == TypeEtatCours::Pose ? 1 : 0;
    return n;
}

uint32_t CompterIrremediablesBench(TBaseXiOV& ABase, const std::vector<uint32_t>& ACours)
{
    uint32_t n = 0;
    for (uint32_t c : ACours) {
        const TypeCours x = ABase.XiCours()->Get(c);
        n += x.Etat == TypeEtatCours::EnEchec && x.RaisonEchec != TypeRaisonEchec::Indetermine ? 1 : 0;
    }
    return n;
}

// One run on a new base: one course in AUnSur (in creation order; 1: every course) unplaced,
// the greedy pass over them in urgency order, then APasses passes (0: no limit) of the
// resolution of failures under the budget (counted from the start of the resolution).
// The base is made and reset outside the timing.
TypeMesurePlacementBench PlacerBaseBench(benchmark::State& AState, const test::TypeTaillesBaseGeneree& ATailles,
                                         std::chrono::milliseconds ABudgetResolution, uint32_t APasses = 2,
                                         uint32_t AUnSur = 1)
{
    AState.PauseTiming();
    TypeMesurePlacementBench m;
    test::TBaseEssaiGeneree g(ATailles);
    TBaseXiOV& base = *g.Base;
    auto transactions = CreerPartage<test::TBaseTransEssai>(&base);
    TSetupBaseXi::SetBaseTrans(&base, IPtr<IBaseTrans>(transactions.get()));
    const uint32_t nonPlace = base.ParametresTemps()->NONPLACE();
    std::vector<uint32_t> aPlacer;
    for (size_t i = 0; i < g.Cours.size(); i += std::max<uint32_t>(AUnSur, 1)) {
        const uint32_t c = g.Cours[i];
        aPlacer.push_back(c);
        TypeCours x = base.XiCours()->Get(c);
        x.Etat = TypeEtatCours::APoser;
        x.Place = nonPlace;
        x.EstExtrait = true;
        base.XiCours()->ModifierCS(c, x);
    }
    TEvaluationCompteeBench evaluation;
    DefinirEvaluationCoursSolveur(&evaluation);
    StatistiquesRecherche() = {};
    const TypePonderationsCalculateur ponderations = TContexteMasterOV::PonderationsParDefaut();
    AState.ResumeTiming();

    const auto debut = HorlogeBench::now();
    std::vector<std::pair<int32_t, uint32_t>> ordre;
    for (uint32_t c : aPlacer)
        ordre.emplace_back(UrgenceCours(base, c, DomainePlein, false, ponderations), c);
    std::stable_sort(ordre.begin(), ordre.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
    PlacementInteractif() = 0;
    for (const auto& [urgence, c] : ordre) {
        const TypeMeilleurePlace p = evaluation.EvaluerMeilleurePlace(base, c, DomainePlein, false, 0, ponderations);
        TypeResultatPose r;
        if (p.Trouvee)
            PoserCours(base, c, TypeEtatCours::Pose, p.Place, p.Domaine, {TypeOptionPose::cExtraireCours}, 0,
                       DomainePlein, false, r);
        if (!p.Trouvee || !CoursPoseSurSemaines(base, r.NumCoursPose, TypeEtatCours::Pose, p.Place, p.Domaine)) {
            TypeCours x = base.XiCours()->Get(c);
            x.Etat = TypeEtatCours::EnEchec;
            base.XiCours()->ModifierCS(c, x);
        }
    }
    PlacementInteractif() = 1;

    AState.PauseTiming();
    m.PlacesGlouton = CompterPlacesBench(base, aPlacer);
    AState.ResumeTiming();

    const auto debutResolution = HorlogeBench::now();
    auto budget = CreerPartage<TBudgetBench>(debutResolution + ABudgetResolution);
    (void)ResoudreEchecsPlacementAuto(base, IPtr<IProgressionSolutionneur>(budget.get()), DomainePlein, 0, APasses);
    const auto fin = HorlogeBench::now();

    AState.PauseTiming();
    m.Cours = uint32_t(aPlacer.size());
    m.PlacesFin = CompterPlacesBench(base, aPlacer);
    m.Irremediables = CompterIrremediablesBench(base, aPlacer);
    m.Duree = std::chrono::duration<double>(fin - debut).count();
    m.DureeResolution = std::chrono::duration<double>(fin - debutResolution).count();
    m.Evaluations = evaluation.Evaluations;
    m.Essais = StatistiquesRecherche().Essais;
    m.Retours = StatistiquesRecherche().Retours;
    if (budget->Leve) {
        m.DrapeauLeve = true;
        m.ArretApresEcheance = std::chrono::duration<double>(fin - budget->Fin).count();
        m.EssaisApresEcheance = m.Essais - budget->EssaisAuDernierNon;
    }
    DefinirEvaluationCoursSolveur(nullptr);
    TSetupBaseXi::SetBaseTrans(&base, nullptr);
    ReinitialiserDrapeauxPlacement();
    AState.ResumeTiming();
    return m;
}

void PublierMesureBench(benchmark::State& AState, const TypeMesurePlacementBench& AMesure)
{
    const double n = double(std::max<uint32_t>(AMesure.PlacesFin, 1));
    const double cours = double(std::max<uint32_t>(AMesure.Cours, 1));
    AState.counters["cours"] = double(AMesure.Cours);
    AState.counters["part_glouton"] = double(AMesure.PlacesGlouton) / cours;
    AState.counters["part_placee"] = double(AMesure.PlacesFin) / cours;
    AState.counters["cours/s"] = AMesure.Duree > 0 ? double(AMesure.PlacesFin) / AMesure.Duree : 0;
    AState.counters["evaluations/cours"] = double(AMesure.Evaluations) / n;
    AState.counters["essais/cours"] = double(AMesure.Essais) / n;
    AState.counters["retours/cours"] = double(AMesure.Retours) / n;
    AState.counters["resolution_s"] = AMesure.DureeResolution;
    AState.counters["irremediables"] = double(AMesure.Irremediables);
}

// The easy base of that many courses.
test::TypeTaillesBaseGeneree TaillesFacilesBench(uint32_t ACours)
{
    return {.Graine = 11, .NombreRelationsVisees = ACours * 7 / 2};
}

// TIGHT: the tight base of that many courses: a week of 6 days of 6 places, seven courses in ten
// of two places, teachers, classes and rooms sized to be 95 % full (about 80 % of a teacher's
// week taken as generated), then half the places a teacher or room has free every week made
// unavailable for it. The greedy pass leaves about a tenth of the courses in failure.
test::TypeTaillesBaseGeneree TaillesSerreesBench(uint32_t ACours)
{
    return {.Graine = 11,
            .NombreRelationsVisees = ACours * 7 / 2,
            .RemplissageVise = 95,
            .PlacesParJour = 6,
            .PourcentDeuxPlaces = 70,
            .PourcentIndisponible = 50};
}

constexpr std::chrono::milliseconds BudgetLargeBench{std::chrono::minutes(10)};

void BM_PlacementBaseFacile(benchmark::State& state)
{
    TypeMesurePlacementBench m;
    for (auto _ : state)
        m = PlacerBaseBench(state, TaillesFacilesBench(uint32_t(state.range(0))), BudgetLargeBench);
    PublierMesureBench(state, m);
}
BENCHMARK(BM_PlacementBaseFacile)->Arg(200)->Arg(1600)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PlacementBaseSerree(benchmark::State& state)
{
    TypeMesurePlacementBench m;
    for (auto _ : state)
        m = PlacerBaseBench(state, TaillesSerreesBench(uint32_t(state.range(0))), BudgetLargeBench);
    PublierMesureBench(state, m);
}
BENCHMARK(BM_PlacementBaseSerree)->Arg(200)->Arg(400)->Arg(800)->Arg(1600)->Unit(benchmark::kMillisecond)->Iterations(1);

// As many passes as the resolution finds work for (each allows one level more).
void BM_PlacementBaseSerreeToutesPasses(benchmark::State& state)
{
    TypeMesurePlacementBench m;
    for (auto _ : state)
        m = PlacerBaseBench(state, TaillesSerreesBench(uint32_t(state.range(0))), BudgetLargeBench, 0);
    PublierMesureBench(state, m);
}
BENCHMARK(BM_PlacementBaseSerreeToutesPasses)->Arg(200)->Arg(1600)->Unit(benchmark::kMillisecond)->Iterations(1);

// Half the courses of the tight timetable as generated taken off and placed again: the courses
// left in place keep room for the blockers a trial evicts.
void BM_PlacementBaseSerreeMoitie(benchmark::State& state)
{
    TypeMesurePlacementBench m;
    for (auto _ : state)
        m = PlacerBaseBench(state, TaillesSerreesBench(uint32_t(state.range(0))), BudgetLargeBench, 2, 2);
    PublierMesureBench(state, m);
}
BENCHMARK(BM_PlacementBaseSerreeMoitie)->Arg(200)->Arg(400)->Arg(800)->Arg(1600)->Unit(benchmark::kMillisecond)->Iterations(1);

// The budget in milliseconds is the second argument.
void BM_PlacementBaseSerreeBudget(benchmark::State& state)
{
    TypeMesurePlacementBench m;
    for (auto _ : state)
        m = PlacerBaseBench(state, TaillesSerreesBench(uint32_t(state.range(0))),
                            std::chrono::milliseconds(state.range(1)));
    PublierMesureBench(state, m);
    state.counters["drapeau_leve"] = m.DrapeauLeve ? 1 : 0;
    state.counters["arret_ms"] = m.ArretApresEcheance * 1000.0;
    state.counters["essais_apres_echeance"] = double(m.EssaisApresEcheance);
}
BENCHMARK(BM_PlacementBaseSerreeBudget)
    ->Args({800, 25})
    ->Args({1600, 25})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
} // namespace orv
