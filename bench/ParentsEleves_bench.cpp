// The parents of students, over the parents' test world grown to n parents:
//   ChercherCandidats/n:  the stored parents a typed name may stand for, among 1,000 and 20,000
//                         parents (5 a name); the walk starts at the index's lower bound, so the
//                         time should hardly grow with the table (well under x20 for x20).
//   CompterSelection/n:   the counts and box states of n selected students (10 and 1,000), each
//                         with a parent 1 and a parent 2; linear growth is aimed at.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_parents_eleves.

#include "platform/rtl/Possede.h"
#include "screens/personnes/parents/HandleMultiSelection.h"
#include "screens/personnes/parents/testing/MondeParentsEssai.h"
#include "screens/personnes/parents/RechercheResponsables.h"
#include "timetable/testing/ResponsablesEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>
#include <vector>

namespace {

using namespace orv;

void BM_ChercherCandidats(benchmark::State& AEtat)
{
    auto monde = FairePossede<test::MondeParentsEssai>();
    const int n = int(AEtat.range(0));
    for (int i = 0; i < n; ++i)
        monde->T.Responsable(QStringLiteral("NOM%1").arg(i / 5, 5, 10, QLatin1Char('0')),
                             QStringLiteral("Prénom %1").arg(i % 5));
    TypeResponsable tape;
    tape.Nom = QStringLiteral("nom%1").arg(n / 10, 5, 10, QLatin1Char('0'));
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(ChercherCandidatsResponsables(monde->T.Responsables, tape, 0));
}

void BM_CompterSelection(benchmark::State& AEtat)
{
    auto monde = FairePossede<test::MondeParentsEssai>();
    const int n = int(AEtat.range(0));
    std::vector<uint32_t> eleves;
    for (int i = 0; i < n; ++i) {
        const uint32_t e = monde->T.E.Eleve(QStringLiteral("ELEVE%1").arg(i), QStringLiteral("Prénom"));
        const uint32_t p1 = monde->Parent(QStringLiteral("PERE%1").arg(i), QStringLiteral("Marc"), i % 2 == 0);
        const uint32_t p2 = monde->Parent(QStringLiteral("MERE%1").arg(i), QStringLiteral("Anne"), false, i % 3 == 0);
        monde->T.Lien(e, p1, 1);
        monde->T.Lien(e, p2, 2);
        eleves.push_back(e);
    }
    THandleMultiSelection h(*monde);
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(h.ActualiserSelection(eleves));
}

BENCHMARK(BM_ChercherCandidats)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompterSelection)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ChercherCandidats", 20, 20}, {"BM_CompterSelection", 120, 100}});
}
