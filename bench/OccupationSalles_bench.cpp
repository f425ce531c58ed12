// The room occupation by local simulation and the run of the whole service-test registry.
//
//   BM_OccupationSalles/n:  CalculerOccupationSalles for n rooms (5, 50, 200) over every week, a
//                           course of 2 places, on the empty test base filled by the seeded
//                           generator of test::TBaseEssaiGeneree (GenererContenuBase: about 500
//                           placed courses, 200 single rooms); counters "par_salle" and
//                           "par_place" (time per room and per room and place of the week). One
//                           temporary course holds every room and the solver diagnoses each place
//                           once, each element naming its room: the time should grow at most
//                           linearly with the rooms (declared: x40 for x40 over the fit).
//   BM_RegistreServices:    the 27 suites of TTestsServices in transaction mode through the XML
//                           listener, as "-UnitTests services" runs them; the run's time and
//                           "par_test". A failed test stops the benchmark on an error.
//
// Run: build with -DORV_BENCH=ON, then build/bench/orv_bench_occupation_salles.

#include "ExecutionBancs.h"
#include "business/testing/GenerateurBaseEssai.h"
#include "data/basexi/ListeNetBases.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "selftest/calcul/OccupationSalles.h"
#include "selftest/cours/testing/ExecutionSuiteEssai.h"
#include "selftest/services/registres/Module.h"
#include "selftest/services/registres/TestsServices.h"
#include "solver/valeurs/InfosParPlace.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/Domaine.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

namespace {

using namespace orv;

void BM_OccupationSalles(benchmark::State& AState)
{
    const auto nombre = size_t(AState.range(0));
    test::TExecutionSuiteEssai execution;
    auto* base = dynamic_cast<TBaseXiOV*>(DonnerListeNetBases().GetBaseXi(0));
    if (!base) {
        AState.SkipWithError("no test base");
        return;
    }
    test::TRemplissageBaseEssai remplissage(base);
    test::TContenuBaseGeneree contenu;
    test::GenererContenuBase(remplissage, {.Graine = 1, .NombreRelationsVisees = 1750, .NombreSalles = 200}, contenu);
    if (contenu.Salles.size() < nombre) {
        AState.SkipWithError("too few rooms");
        return;
    }
    const std::vector<uint32_t> salles(contenu.Salles.begin(), contenu.Salles.begin() + std::ptrdiff_t(nombre));
    const uint32_t places = base->ParametresTemps()->PlacesParSemaine();
    for (auto _ : AState) {
        TDomaineParIdParPlace occupation(GrilleOccupationSalles(*base->ParametresTemps()));
        CalculerOccupationSalles(salles, 2, 0, occupation, DomainePlein);
        benchmark::DoNotOptimize(occupation.NombreInfos(TypeCoordGrille::Creer(0, 0)));
    }
    AState.counters["cours"] = double(contenu.Cours.size());
    AState.counters["par_salle"] =
        benchmark::Counter(double(AState.iterations()) * double(nombre), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    AState.counters["par_place"] = benchmark::Counter(double(AState.iterations()) * double(nombre) * places,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    AState.SetComplexityN(AState.range(0));
}

BENCHMARK(BM_OccupationSalles)->Arg(5)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_RegistreServices(benchmark::State& AState)
{
    double parTest = 0;
    for (auto _ : AState) {
        test::TExecutionSuiteEssai execution;
        Possede<TTestSuite> suite = TTestsServices::GetTests(false);
        QElapsedTimer chrono;
        chrono.start();
        const test::TRapportSuiteEssai r = execution.Executer(*suite);
        const double secondes = double(chrono.nsecsElapsed()) / 1e9;
        if (!r.Lu || r.Echecs != 0 || r.Total == 0)
            AState.SkipWithError("a service test did not pass");
        parTest = r.Total > 0 ? secondes / r.Total : 0;
        AState.counters["tests"] = r.Total;
    }
    AState.counters["par_test"] = parTest;
}

BENCHMARK(BM_RegistreServices)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    orv::InitialiserModule_selftest_services_registres();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_OccupationSalles", 40, 40}});
}
