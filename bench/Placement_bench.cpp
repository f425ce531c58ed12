// The placement of whole generated bases (200 to 1,600 courses, every course unplaced first):
// the courses are placed in urgency order (hardest first) at the best place the course
// evaluation driver finds (EvaluerMeilleurePlace, then PoserCours); the courses that fail are
// then given to the resolution of failures for two passes (levels 2 and 3). A wall-time budget
// raises the interruption flag, and the run stops within one trial.
//
// Counters: the share of courses placed, courses placed a second, evaluations, trials and
// rollbacks per placed course; the time is the whole run.
//
// Measured: see the report of the change that added this file (figures move with the load of
// the machine; run it on a Release build).

#include "business/evaluation/PonderationsCalculateur.h"
#include "business/testing/GenerateurBaseEssai.h"
#include "data/basexi/BaseEssaiXi.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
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

// Counts the evaluations made through the driver.
class TEvaluationCompteeBench : public TEvaluationCoursPilote
{
public:
    std::unique_ptr<TEvaluation> CreerEvaluation(uint32_t ACours, std::unique_ptr<TContexteMaster> AMaster,
                                                 bool ASuperposition) override
    {
        ++Evaluations;
        return TEvaluationCoursPilote::CreerEvaluation(ACours, std::move(AMaster), ASuperposition);
    }
    int64_t Evaluations = 0;
};

class TBudgetBench : public TObjetInterfacable, public virtual IProgressionSolutionneur
{
public:
    explicit TBudgetBench(std::chrono::steady_clock::time_point AFin) : FFin(AFin) {}
    ORV_INTERFACES(TObjetInterfacable, IProgressionSolutionneur, IInterruptible)
    bool Interruption() override { return std::chrono::steady_clock::now() >= FFin; }
    void IndiquerPasse(uint32_t, uint32_t) override {}
    void AfficherEtat(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override {}
    void EtatModifie() override {}

private:
    std::chrono::steady_clock::time_point FFin;
};

void BM_PlacementBaseGeneree(benchmark::State& state)
{
    const uint32_t nombreCours = uint32_t(state.range(0));
    double partPlacee = 0, evaluations = 0, essais = 0, retours = 0, placesParSeconde = 0;
    for (auto _ : state) {
        state.PauseTiming();
        test::TBaseEssaiGeneree g({.Graine = 11, .NombreRelationsVisees = nombreCours * 7 / 2});
        TBaseXiOV& base = *g.Base;
        auto transactions = CreerPartage<essaixi::TBaseTransEssai>(&base);
        TSetupBaseXi::SetBaseTrans(&base, IPtr<IBaseTrans>(transactions.get()));
        const uint32_t nonPlace = base.ParametresTemps()->NONPLACE();
        for (uint32_t c : g.Cours) {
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
        state.ResumeTiming();

        const auto debut = std::chrono::steady_clock::now();
        std::vector<std::pair<int32_t, uint32_t>> ordre;
        for (uint32_t c : g.Cours)
            ordre.emplace_back(UrgenceCours(c, DomainePlein, false, ponderations), c);
        std::stable_sort(ordre.begin(), ordre.end(),
                         [](const auto& A, const auto& B) { return A.first < B.first; });
        PlacementInteractif() = 0;
        for (const auto& [urgence, c] : ordre) {
            const TypeMeilleurePlace m = evaluation.EvaluerMeilleurePlace(c, DomainePlein, false, 0, ponderations);
            TypeResultatPose r;
            if (m.Trouvee)
                PoserCours(c, TypeEtatCours::Pose, m.Place, m.Domaine, {TypeOptionPose::cExtraireCours}, 0,
                           DomainePlein, false, r);
            if (!m.Trouvee || !CoursPoseSurSemaines(r.NumCoursPose, TypeEtatCours::Pose, m.Place, m.Domaine)) {
                TypeCours x = base.XiCours()->Get(c);
                x.Etat = TypeEtatCours::EnEchec;
                base.XiCours()->ModifierCS(c, x);
            }
        }
        PlacementInteractif() = 1;
        auto budget = CreerPartage<TBudgetBench>(debut + std::chrono::seconds(60));
        (void)ResoudreEchecsPlacementAuto(IPtr<IProgressionSolutionneur>(budget.get()), DomainePlein, 0, 2);
        const double duree = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();

        state.PauseTiming();
        uint32_t places = 0;
        for (uint32_t c : g.Cours)
            places += base.XiCours()->Get(c).Etat == TypeEtatCours::Pose ? 1 : 0;
        const double n = double(std::max<uint32_t>(places, 1));
        partPlacee = double(places) / double(std::max<size_t>(g.Cours.size(), 1));
        placesParSeconde = double(places) / duree;
        evaluations = double(evaluation.Evaluations) / n;
        essais = double(StatistiquesRecherche().Essais) / n;
        retours = double(StatistiquesRecherche().Retours) / n;
        DefinirEvaluationCoursSolveur(nullptr);
        TSetupBaseXi::SetBaseTrans(&base, nullptr);
        ReinitialiserDrapeauxPlacement();
        state.ResumeTiming();
    }
    state.counters["part_placee"] = partPlacee;
    state.counters["cours/s"] = placesParSeconde;
    state.counters["evaluations/cours"] = evaluations;
    state.counters["essais/cours"] = essais;
    state.counters["retours/cours"] = retours;
}
BENCHMARK(BM_PlacementBaseGeneree)->Arg(200)->Arg(400)->Arg(800)->Arg(1600)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace orv
