// The cousinage construction of one course of a generated base, reading the relations of its
// resources from the tables or from the occupation index (built before the measure), on bases
// of about 200 to 1,600 courses. Prints the cousinages per construction.
//
// Measured on a loaded machine (Release, load average about 25 on 8 cores), CPU time per
// construction, tables / index: 200: 12.1 / 10.3 us, 400: 14.1 / 10.4, 800: 16.7 / 10.9,
// 1,600: 18.1 / 14.1 (about 80 cousinages each). The evaluation of Solveur_bench after the hour
// and day-count limits kept their totals once per evaluation: 0.51, 0.71, 1.0, 0.67 ms CPU for
// 200 to 1,600 courses (before: 1.1, 5.9, 7.6, 6.7 ms), creation 90 to 300 us.

#include "business/relations/Module.h"
#include "business/testing/GenerateurBaseEssai.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "solver/contexte/ContexteEval.h"
#include "solver/contexte/IndexOccupation.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/Module.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using namespace orv;

void BM_CreerCousinages(benchmark::State& state)
{
    const auto cours = uint32_t(state.range(0));
    const bool avecIndex = state.range(1) != 0;
    test::TBaseEssaiGeneree g({.Graine = 3, .NombreRelationsVisees = cours * 7 / 2});
    TIndexOccupation::De(*g.Base).SetChangementsPubliesSansStockage(true);
    TParametresTemps* temps = g.Base->ParametresTemps();
    const auto placesParJour = int32_t(temps->FPlacesParJour);
    const auto jours = int32_t(temps->PlacesParSemaine()) / placesParJour;
    int64_t cousinages = 0, n = 0;
    for (auto _ : state) {
        auto master = FairePossede<TContexteMasterOV>(*g.Base, jours, placesParJour, DomainePlein);
        TContexteEvalCours ctx(std::move(master), g.Cours[size_t(n) % g.Cours.size()], 1);
        ctx.SetAvecIndexOccupation(avecIndex);
        ctx.CreerCousinages();
        cousinages += ctx.NombreCousinages();
        ++n;
    }
    state.counters["cousinages"] = double(cousinages) / double(std::max<int64_t>(n, 1));
}
BENCHMARK(BM_CreerCousinages)->ArgsProduct({{200, 400, 800, 1600}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_timetable_base();
    orv::InitialiserModule_business_relations();
    return orv::bench::ExecuterBancs(argc, argv);
}
