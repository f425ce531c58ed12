// Numbering every lesson of generated bases of about 10^3 and 10^4 courses
// (test::TBaseEssaiGeneree, seed 1): the lesson index is built once for the teaching-service
// ordering, then each lesson of each placed course is numbered with its count and dates. The
// counter "par_seance" is the time per lesson; the whole run should grow as n log n (x10 in
// courses, about x14 at most in time).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_textes.

#include "business/parcours/OperationsDomaine.h"
#include "business/testing/GenerateurBaseEssai.h"
#include "business/textes/IndexSeances.h"
#include "domain/cours/Cours.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>


namespace {

using namespace orv;

// One generated base at a time (each one is the open base of rank 0).
test::TBaseEssaiGeneree& BaseTextes(uint32_t ACours)
{
    return test::BaseGenereeUnique(ACours * 7 / 2);
}

void BM_NumeroterToutesLesSeances(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = BaseTextes(uint32_t(state.range(0)));
    TXiCours* cours = g.Base->XiCours();
    uint64_t seances = 0;
    for (auto _ : state) {
        seances = 0;
        const TIndexSeances index(*g.Base, TypeNumeroOrdreSeance::TNOS_FonctionDuService, DomainePlein);
        for (uint32_t k : g.Cours)
            PourChaqueSemaineDe(cours->Get(k).DomaineCours, [&](uint32_t w) {
                TDateTime debut, fin;
                uint32_t numero = 0;
                benchmark::DoNotOptimize(index.GetDatesEtNbrSeances(k, w, debut, fin, numero));
                ++seances;
            });
    }
    state.counters["par_seance"] =
        benchmark::Counter(double(seances), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["cours"] = double(g.Cours.size());
    state.counters["seances"] = double(seances);
}

BENCHMARK(BM_NumeroterToutesLesSeances)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_NumeroterToutesLesSeances", 14, 10}});
}
