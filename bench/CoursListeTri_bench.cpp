// The sort of the course list (TrierLesCours) on generated bases (test::TBaseEssaiGeneree,
// seed 1) of about 2,500, 5,000, 10,000 and 20,000 courses, by day and hour then teacher, and
// by teacher then day and hour. Each doubling of the base should cost about x2 (x2.3 at most);
// the counter "par_cours" is the time per course.
//
// Run: build with -DORV_BENCH=ON (Release), then build-release/bench/orv_bench_cours_liste_tri.

#include "business/testing/GenerateurBaseEssai.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "rules/tri/ClesTriCours.h"
#include "rules/tri/TriCours.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using namespace orv;

// The easy generated base holds about 3.5 relations a course.
test::TBaseEssaiGeneree& BaseDe(uint32_t ACours) { return test::BaseGenereeUnique(ACours * 7 / 2); }

void TrierSelon(benchmark::State& state, TypeColonneCours APremier, TypeColonneCours ASecond)
{
    test::TBaseEssaiGeneree& g = BaseDe(uint32_t(state.range(0)));
    test::TParametresUtilisateurEssai parametres;
    TEtatTriCours etat;
    etat.DernierChoisi1 = APremier;
    etat.DernierChoisi2 = ASecond;
    for (auto _ : state) {
        TContexteTriCours contexte(*g.Base, parametres);
        bool aTrier = true;
        TrierLesCours(etat, contexte, aTrier, 1, {}, false, false);
        benchmark::DoNotOptimize(aTrier);
    }
    state.counters["cours"] = double(g.Cours.size());
    state.counters["par_cours"] = benchmark::Counter(double(g.Cours.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_TrierLesCoursJourHeure(benchmark::State& state)
{
    TrierSelon(state, TypeColonneCours::ColCoursJourHeure, TypeColonneCours::ColCoursProf);
}

void BM_TrierLesCoursProf(benchmark::State& state)
{
    TrierSelon(state, TypeColonneCours::ColCoursProf, TypeColonneCours::ColCoursJourHeure);
}

BENCHMARK(BM_TrierLesCoursJourHeure)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrierLesCoursProf)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_TrierLesCoursJourHeure", 2.3, 2},
                                                  {"BM_TrierLesCoursProf", 2.3, 2}});
}
