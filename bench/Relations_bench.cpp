// The walkers and related resources on generated bases of 10^4 and 10^5 course relations
// (test::TBaseEssaiGeneree, seed 1): each iteration asks, for every resource of the base,
//   CoursDeRessource:       ListerCoursDeRessourceSurDomaine over the whole year (the index of
//                           the relations by resource, then the resource's own relations);
//   RessourcesApparentees:  RessourcesApparentees with the driver's options 1 + 2 + 4 + 8.
// The counter "par_appel" is the time of one call. The lookups are ordered searches, so from
// 10^4 to 10^5 relations the time per call should grow at most logarithmically (x1.5 or less:
// each resource keeps about as many courses, since the resources grow with the courses; the
// whole run, over 809 and 8,138 resources, x15 at most).
//
// Measured (Release, GCC, load about 14, CPU time): CoursDeRessource 1.09 and 26.4 ms, 1.33 and
// 3.25 us a call (x2.45). Counted by callgrind (one iteration), ListerCoursDeRessourceSurDomaine
// takes 13.8 K and 14.3 K instructions a call (x1.04): the walk does not grow; the time a call
// adds is memory (the base of 10^5 relations and its indexes leave the cache, each call lands in
// other pages). Its bound is therefore x26 for x10 over the whole run (x2.6 a call);
// RessourcesApparentees keeps x15 (0.59 and 0.58 us a call).
//
// Measured again (January 2027, Release, GCC, load 7 to 17, CPU): CoursDeRessource at 10^5
// relations 10.5 to 17.5 ms from run to run (x18 to x34 over 10^4), the walk about 1.1 K
// instructions a call at both sizes. Each relation's article, then its course's, was a miss
// waited for in turn; they are now found in a walk each, the loads of a walk served together:
// 8.0 to 10.7 ms in runs paired with the earlier binary's 10.5 to 15.6 ms (x15 to x20, against
// x18 to x27 for it).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_relations.

#include "business/parcours/Parcours.h"
#include "business/relations/Module.h"
#include "business/relations/RessourcesApparentees.h"
#include "business/testing/GenerateurBaseEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <map>

namespace {

using namespace orv;

// One generated base at a time (each one is the open base of rank 0).
test::TBaseEssaiGeneree& BaseGeneree(uint32_t ARelations)
{
    return test::BaseGenereeUnique(ARelations);
}

void BM_CoursDeRessource(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = BaseGeneree(uint32_t(state.range(0)));
    int64_t appels = 0;
    for (auto _ : state)
        for (uint32_t r : g.Ressources) {
            benchmark::DoNotOptimize(
                ListerCoursDeRessourceSurDomaine(*g.Base, r, false, false, false, 0, false, DomainePlein));
            ++appels;
        }
    state.counters["par_appel"] = benchmark::Counter(double(appels), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["relations"] = double(g.NombreRelations);
}

void BM_RessourcesApparentees(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = BaseGeneree(uint32_t(state.range(0)));
    int64_t appels = 0;
    for (auto _ : state)
        for (uint32_t r : g.Ressources) {
            benchmark::DoNotOptimize(RessourcesApparentees(*g.Base, r, AvecParties | ElargirAuxPartiesLieesHorsDiplome |
                                                                  AvecGroupeDeLaSalle | AvecSallesDuGroupe));
            ++appels;
        }
    state.counters["par_appel"] = benchmark::Counter(double(appels), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["relations"] = double(g.NombreRelations);
}

BENCHMARK(BM_CoursDeRessource)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RessourcesApparentees)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_business_relations();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_CoursDeRessource", 26, 10},
                                                  {"BM_RessourcesApparentees", 15, 10}});
}
