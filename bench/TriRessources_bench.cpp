// The sorts of the teacher and room lists on generated bases (test::TBaseEssaiGeneree, seed 1):
// 100, 200 and 400 teachers with the apprenticeship-centre mode on (every row computes its
// teacher's figures once), and 300, 600 and 1,200 rooms. The counter "par_ligne" is the time
// per resource: each doubling should cost about x2 (x2.2 at most for the teachers, x2.3 for the
// rooms).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_tri_ressources.

#include "business/testing/GenerateurBaseEssai.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "rules/ressources/ChargementControleCFA.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "rules/tri/ClesTriRessources.h"
#include "rules/tri/TriRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using namespace orv;

// The easy generated base has one teacher and one room per 20 courses, 2/7 of the relations.
test::TBaseEssaiGeneree& BaseDe(uint32_t ARessources)
{
    return test::BaseGenereeUnique(ARessources * 20 * 7 / 2);
}

void BM_TrierProfsCFA(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = BaseDe(uint32_t(state.range(0)));
    g.Base->ParametresConfiguration()->FActivationCFA = true;
    test::TParametresUtilisateurEssai parametres;
    TControleCFA cfa(*g.Base, parametres, [] { return TDateTime(46300.0); });
    TContexteCleTri contexte(*g.Base, parametres, &cfa);
    for (auto _ : state)
        TrierProfs(contexte, TypeColonneProf::ColProfHSA);
    state.counters["professeurs"] = double(g.Professeurs.size());
    state.counters["par_ligne"] = benchmark::Counter(double(g.Professeurs.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_TrierSalles(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = BaseDe(uint32_t(state.range(0)));
    test::TParametresUtilisateurEssai parametres;
    TContexteCleTri contexte(*g.Base, parametres);
    for (auto _ : state)
        TrierSalles(contexte, TypeColonneSalle::ColSalleCode);
    const double salles = double(g.Salles.size() + g.GroupesSalles.size() + g.SallesDeGroupes.size());
    state.counters["salles"] = salles;
    state.counters["par_ligne"] =
        benchmark::Counter(salles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_TrierProfsCFA)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrierSalles)->Arg(300)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_TrierProfsCFA", 2.2, 2}, {"BM_TrierSalles", 2.3, 2}});
}
