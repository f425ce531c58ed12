// The grid permutations on a generated base (test::TBaseEssaiGeneree, seed 1, about 1,000
// courses): which of 25, 50 and 100 candidates can trade places with one placed course
// (ChercherPermutablesCours, second form). The initial course is evaluated once for every
// candidate, so each doubling of the candidates should cost about x2, x2.2 at most; the counter
// "par_candidat" is the time per candidate.
//
// On the same base, the split of 10, 100 and 1,000 courses by the free weeks of one teacher
// (ClasserCoursSelonDisponibilite, on every week): each course is examined once, so ten times
// the courses should cost about x10, x11 at most; the counter "par_cours" is the time per course.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_permutations.

#include "business/testing/GenerateurBaseEssai.h"
#include "data/basexi/BaseXi.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "editing/placement/PermutationGrille.h"
#include "editing/semaines/SemainesRessourceCours.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using namespace orv;

void BM_ChercherPermutablesCours(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = test::BaseGenereeUnique(3500);
    IPtr<test::TBaseTransEssai> transactions = CreerPartage<test::TBaseTransEssai>(g.Base);
    TSetupBaseXi::SetBaseTrans(g.Base, IPtr<IBaseTrans>(transactions.get()));

    // The first placed course, and as many placed courses after it as asked.
    std::vector<uint32_t> places;
    for (uint32_t c : g.Cours) {
        const TypeCours cours = g.Base->XiCours()->Get(c);
        if (cours.Etat == TypeEtatCours::Pose && cours.ParenteCours != TypeParenteCours::CoursPere)
            places.push_back(c);
    }
    const size_t n = std::min(size_t(state.range(0)), places.size() - 1);
    const uint32_t initial = places.front();
    const std::vector<uint32_t> candidats(places.begin() + 1, places.begin() + 1 + std::ptrdiff_t(n));

    TPermutationGrille permutation(*g.Base, TypeReglagesPermutation());
    std::vector<uint32_t> sansPb, avecPb;
    for (auto _ : state) {
        permutation.ChercherPermutablesCours(candidats, initial, DomainePlein, sansPb, avecPb);
        benchmark::DoNotOptimize(sansPb.data());
    }
    TSetupBaseXi::SetBaseTrans(g.Base, {});
    state.counters["candidats"] = double(n);
    state.counters["permutables"] = double(sansPb.size());
    state.counters["par_candidat"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ClasserCoursSelonDisponibilite(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = test::BaseGenereeUnique(3500);
    const size_t n = std::min(size_t(state.range(0)), g.Cours.size());
    const std::vector<uint32_t> cours(g.Cours.begin(), g.Cours.begin() + std::ptrdiff_t(n));
    const uint32_t professeur = g.Professeurs.front();

    TSemainesRessourceCours semaines(*g.Base);
    const TypeOptionsClassementDisponibilite options;
    size_t libres = 0;
    for (auto _ : state) {
        const TypeClassementDisponibilite c =
            semaines.ClasserCoursSelonDisponibilite(professeur, cours, DomainePlein, options);
        libres = c.CoursTotalementLibres.size();
        benchmark::DoNotOptimize(c.SemainesLibres);
    }
    state.counters["cours"] = double(n);
    state.counters["totalement_libres"] = double(libres);
    state.counters["par_cours"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_ChercherPermutablesCours)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClasserCoursSelonDisponibilite)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ChercherPermutablesCours", 2.2, 2},
                                                  {"BM_ClasserCoursSelonDisponibilite", 11, 10}});
}
