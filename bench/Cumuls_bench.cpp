// The recomputation of the occupation of every resource (MettreAJourTauxOccupationRessources) on
// generated bases of about 10^3 and 10^4 courses (test::TBaseEssaiGeneree, seed 1, three or four
// relations a course), and the detection of the students shared by the parts of every class.
// The counter "par_cours" is the time per course: the recomputation visits each relation once
// per resource, so it should stay about the same from 10^3 to 10^4 courses (the whole run about
// x10, x12 at most).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_cumuls.

#include "business/cumuls/ElevesEnCommun.h"
#include "business/cumuls/MiseAJourOccupation.h"
#include "business/cumuls/Module.h"
#include "business/testing/GenerateurBaseEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>


namespace {

using namespace orv;

// One generated base at a time (each one is the open base of rank 0).
test::TBaseEssaiGeneree& BaseCumuls(uint32_t ACours)
{
    return test::BaseGenereeUnique(ACours * 7 / 2);
}

void BM_RecalculToutesRessources(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = BaseCumuls(uint32_t(state.range(0)));
    for (auto _ : state)
        MettreAJourTauxOccupationRessources(*g.Base);
    state.counters["par_cours"] =
        benchmark::Counter(double(g.Cours.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["cours"] = double(g.Cours.size());
}

void BM_ElevesEnCommun(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = BaseCumuls(uint32_t(state.range(0)));
    TypeCompteursElevesEnCommun compteurs;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            DetecterElevesEnCommun(*g.Base, g.Classes, int32_t(g.Classes.size()) - 1, true, compteurs, nullptr, {}));
    state.counters["classes"] = double(g.Classes.size());
}

BENCHMARK(BM_RecalculToutesRessources)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElevesEnCommun)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_business_cumuls();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_RecalculToutesRessources", 12, 10}});
}
