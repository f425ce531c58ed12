// The course sheet on generated bases (test::TBaseEssaiGeneree, seed 1): adding 10, 100 and
// 1,000 courses with AjouterLesCours (each tenfold should cost about x10, x12 at most; the
// counter "par_cours" is the time per course), asking the evaluation cache again for the
// course it holds on bases of 500 and 20,000 courses (a valid cache costs the same on both),
// and dropping one teacher's courses from a full placeable-lessons cache on the same two bases
// (the cost follows the teacher's courses, not the base's).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_fiche_cours.

#include "business/testing/GenerateurBaseEssai.h"
#include "operations/fiche/CacheEvaluation.h"
#include "operations/fiche/CacheSeancesPlacables.h"
#include "operations/fiche/ContexteFicheCoursEssai.h"
#include "operations/fiche/FicheCours.h"
#include "solver/valeurs/ValPlaces.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using namespace orv;

// The easy generated base holds about 3.5 relations a course.
test::TBaseEssaiGeneree& BaseDe(uint32_t ACours) { return test::BaseGenereeUnique(ACours * 7 / 2); }

void BM_AjouterLesCours(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = BaseDe(2000);
    const size_t n = std::min(size_t(state.range(0)), g.Cours.size());
    const std::vector<uint32_t> cours(g.Cours.begin(), g.Cours.begin() + std::ptrdiff_t(n));
    test::TContexteFicheCoursEssai contexte;
    TypeFicheCours fiche(*g.Base, contexte);
    for (auto _ : state) {
        fiche.Reinitialiser(DomainePlein);
        fiche.AjouterLesCours(cours);
        benchmark::DoNotOptimize(fiche.DomaineFiche);
    }
    state.counters["cours"] = double(n);
    state.counters["par_cours"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_GetEvaluationCacheValide(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = BaseDe(uint32_t(state.range(0)));
    test::TContexteFicheCoursEssai contexte;
    TypeFicheCours fiche(*g.Base, contexte);
    const uint32_t cours = g.Cours.front();
    fiche.AjouterLesCours({cours});
    // The evaluation itself is not measured here: a fixed answer stands for it.
    fiche.CacheEvaluation().SetEvaluateur([](uint32_t ACours, const TypeDomaine&, uint32_t, const TypeDomaine&,
                                             TValPlaces&, TypeEvaluationCours& AResultat) {
        AResultat.NumeroCours = ACours;
        AResultat.MeilleurePlacePossible = true;
    });
    (void)fiche.CacheEvaluation().GetEvaluation(cours);
    for (auto _ : state)
        benchmark::DoNotOptimize(fiche.CacheEvaluation().GetEvaluation(cours));
    state.counters["cours_base"] = double(g.Cours.size());
}

void BM_InvaliderUnProfesseur(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = BaseDe(uint32_t(state.range(0)));
    TCacheSeancesPlacables::Reinitialiser();
    TypeResultNbSeancesPlacables valeur;
    valeur.Libelle = QStringLiteral("2/2");
    for (uint32_t c : g.Cours)
        TCacheSeancesPlacables::SetCache(*g.Base, c, valeur);
    const uint32_t professeur = g.Professeurs.front();
    // The courses one invalidation drops, put back between two measures.
    std::vector<uint32_t> retires;
    TCacheSeancesPlacables::InvaliderPourRessource(professeur, DomainePlein);
    for (uint32_t c : g.Cours)
        if (TCacheSeancesPlacables::Get(*g.Base, c).Libelle.isEmpty())
            retires.push_back(c);
    for (auto _ : state) {
        state.PauseTiming();
        for (uint32_t c : retires)
            TCacheSeancesPlacables::SetCache(*g.Base, c, valeur);
        state.ResumeTiming();
        TCacheSeancesPlacables::InvaliderPourRessource(professeur, DomainePlein);
    }
    state.counters["cours_base"] = double(g.Cours.size());
    state.counters["cours_retires"] = double(retires.size());
    // The base goes with the next size: the cache lets it go first.
    TCacheSeancesPlacables::Reinitialiser();
}

BENCHMARK(BM_AjouterLesCours)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetEvaluationCacheValide)->Arg(500)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InvaliderUnProfesseur)->Arg(500)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_AjouterLesCours", 12, 10}});
}
