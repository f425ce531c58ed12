// The export findings and the courses on public holidays on generated bases
// (test::TBaseEssaiGeneree, seed 1) of about 2,500, 5,000 and 10,000 courses, with 10 holiday
// periods of two days spread over the year: the findings of every course
// (CalculerInfosComplementairesExportLumerel), the counts of the export screen
// (CompterCoursPourExportLumerel over the whole year) and the walk over the courses taught on a
// holiday (ParcourirCoursSurJoursFeries over every week). Each doubling of the base should cost
// about x2; "par_cours" is the time per course.
//
// Run: build with -DORV_BENCH=ON (Release), then build-release/bench/orv_bench_cours_export_feries.

#include "business/feries/CoursSurJoursFeries.h"
#include "business/testing/GenerateurBaseEssai.h"
#include "domain/matieres/JourFerie.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "screens/cours/lignes/ExportLumerelCours.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using namespace orv;

constexpr uint32_t KPeriodesFeriees = 10;

// The generated base of about that many courses, with its holiday periods: days 1 and 2 of
// weeks 3, 8, 13... 48.
test::TBaseEssaiGeneree& BaseDe(uint32_t ACours)
{
    test::TBaseEssaiGeneree& g = test::BaseGenereeUnique(ACours * 7 / 2);
    if (g.Base->XiJourFerie()->NombreArticles() == 0) {
        const double premiere = g.Base->ParametresTemps()->PremiereDate().Valeur();
        for (uint32_t i = 0; i < KPeriodesFeriees; ++i) {
            const double debut = premiere + 7.0 * (2 + 5 * i) + 1;
            (void)g.Ferie(TDateTime(debut), TDateTime(debut + 1));
        }
    }
    return g;
}

void Compter(benchmark::State& state, const test::TBaseEssaiGeneree& g)
{
    state.counters["cours"] = double(g.Cours.size());
    state.counters["par_cours"] = benchmark::Counter(double(g.Cours.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ConstatsDeTousLesCours(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = BaseDe(uint32_t(state.range(0)));
    for (auto _ : state) {
        uint32_t exportables = 0;
        for (const uint32_t c : g.Cours)
            exportables += CalculerInfosComplementairesExportLumerel(*g.Base, c)
                               .Contient(TypeInfoComplementaireLumerel::TICL_Exportable);
        benchmark::DoNotOptimize(exportables);
    }
    Compter(state, g);
}

void BM_CompterCoursPourExport(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = BaseDe(uint32_t(state.range(0)));
    const double premiere = g.Base->ParametresTemps()->PremiereDate().Valeur();
    for (auto _ : state) {
        TComptesExportLumerel comptes;
        CompterCoursPourExportLumerel(*g.Base, DomainePlein, TDateTime(premiere), TDateTime(premiere + 364), comptes);
        benchmark::DoNotOptimize(comptes.Total);
    }
    Compter(state, g);
}

void BM_CoursSurJoursFeries(benchmark::State& state)
{
    test::TBaseEssaiGeneree& g = BaseDe(uint32_t(state.range(0)));
    uint32_t trouves = 0;
    for (auto _ : state) {
        trouves = 0;
        benchmark::DoNotOptimize(ParcourirCoursSurJoursFeries(
            *g.Base,
            [&](int32_t) {
                ++trouves;
                return 0;
            },
            0, DomainePlein, false));
    }
    state.counters["trouves"] = double(trouves);
    Compter(state, g);
}

BENCHMARK(BM_ConstatsDeTousLesCours)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompterCoursPourExport)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoursSurJoursFeries)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ConstatsDeTousLesCours", 2.3, 2},
                                                  {"BM_CompterCoursPourExport", 2.3, 2},
                                                  {"BM_CoursSurJoursFeries", 2.3, 2}});
}
