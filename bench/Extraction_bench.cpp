// The extraction commands on generated bases (test::TBaseEssaiGeneree, seed 1) of about 5,000,
// 10,000 and 20,000 courses: the courses of the selected resources (30 teachers selected, mode
// replace) and "Tout extraire" (from the full extraction and from an empty one). Each doubling of the base should cost about x2 (x2.2 at most);
// the counter "par_cours" is the time per course.
//
// Run: build with -DORV_BENCH=ON (Release), then build-release/bench/orv_bench_extraction.

#include "business/testing/GenerateurBaseEssai.h"
#include "rules/extraction/EcransExtractionEssai.h"
#include "rules/extraction/ExtractionCours.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using namespace orv;

// The easy generated base holds about 3.5 relations a course.
test::TBaseEssaiGeneree& BaseDe(uint32_t ACours) { return test::BaseGenereeUnique(ACours * 7 / 2); }

void Compter(benchmark::State& state, const test::TBaseEssaiGeneree& g)
{
    state.counters["cours"] = double(g.Cours.size());
    state.counters["par_cours"] = benchmark::Counter(double(g.Cours.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CoursDesRessourcesSelectionnees(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = BaseDe(uint32_t(state.range(0)));
    test::TExtractionEssai<test::TParametresUtilisateurEssai> e(*g.Base);
    TXiRelationRessources* relations = g.Base->XiRelationRessources();
    for (size_t i = 0; i < g.Professeurs.size() && e.Ecrans.Selection.size() < 30; ++i) {
        const uint32_t p = g.Professeurs[i];
        e.Ecrans.Selection.push_back(relations->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(
            TypeGenreRessource::Professeur, p, TypeGenreRessource::Professeur, p));
    }
    TExtractionCours x(e.Contexte);
    for (auto _ : state)
        x.ExtraireCoursDeLaSelection(0);
    Compter(state, g);
}

void BM_ToutExtraire(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = BaseDe(uint32_t(state.range(0)));
    test::TExtractionEssai<test::TParametresUtilisateurEssai> e(*g.Base);
    TExtractionCours x(e.Contexte);
    for (auto _ : state)
        x.ExtraireCours(0);
    Compter(state, g);
}

// The same from an empty extraction: every course is written.
void BM_ToutExtraireDepuisRien(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = BaseDe(uint32_t(state.range(0)));
    test::TExtractionEssai<test::TParametresUtilisateurEssai> e(*g.Base);
    TExtractionCours x(e.Contexte);
    for (auto _ : state) {
        state.PauseTiming();
        x.DemarquerTousLesCours();
        state.ResumeTiming();
        x.ExtraireCours(0);
    }
    Compter(state, g);
}

BENCHMARK(BM_CoursDesRessourcesSelectionnees)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToutExtraire)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToutExtraireDepuisRien)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_CoursDesRessourcesSelectionnees", 2.3, 2},
                                                  {"BM_ToutExtraire", 2.3, 2},
                                                  {"BM_ToutExtraireDepuisRien", 2.3, 2}});
}
