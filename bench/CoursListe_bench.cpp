// The property workers of the course list on a generated base (test::TBaseEssaiGeneree, seed 1):
// the weighting of 250, 500 and 1,000 courses changed against the recording fake course service
// (each doubling should cost about x2; the counter "par_cours" is the time per course). The
// worker filters the protected courses one by one, calls the service once, re-sorts and reloads
// the sheet; the service itself is the fake, so what is measured is the client side.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_cours_liste.

#include "business/testing/GenerateurBaseEssai.h"
#include "business/testing/ServicesEssai.h"
#include "operations/testing/OperationsCoursEssai.h"
#include "operations/cours/TravailleursCours.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using namespace orv;

void BM_ModifierPonderationCours(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = test::BaseGenereeUnique(4000);
    const size_t n = std::min(size_t(state.range(0)), g.Cours.size());
    const TListeCours cours(g.Cours.begin(), g.Cours.begin() + std::ptrdiff_t(n));
    test::TServicesEssai services;
    services.EnregistrerTout();
    services.Attacher(g.Base);
    test::TOperationsCoursEssai o(*g.Base);
    o.Tri.Premiere = TypeColonneCours::ColCoursPond;
    for (auto _ : state) {
        services.Cours->Journal.clear();
        o.Tri.Tris.clear();
        benchmark::DoNotOptimize(ModifierPonderationCours(o.Contexte, cours, 2));
    }
    state.counters["cours"] = double(n);
    state.counters["par_cours"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ModifierPonderationCours)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ModifierPonderationCours", 2.3, 2}});
}
