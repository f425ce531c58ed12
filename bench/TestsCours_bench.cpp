// The built-in service tests of courses and the absence service they fix. BM_SuitesCours runs the
// course suite (its own tests and its two child suites) in transaction mode through the XML
// listener; the counter "par_test" is the time per test, and a failed test stops the benchmark on
// an error. BM_AjouterPeriode/n adds one period to a student who has n stored periods (10, 100,
// 1,000, one place each with a free place between them) and takes it away again outside the
// timing: the addition should find the stored periods it meets through the table's indexes, so
// its time grows at most logarithmically with n (declared: at most x2 for x10 over the fit).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_testscours.

#include "ExecutionBancs.h"
#include "data/acces/ServicesAbsences.h"
#include "data/acces/ServicesEleves.h"
#include "data/basexi/ListeNetBases.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "selftest/cadre/TestSuite.h"
#include "selftest/cours/TestServiceOv_Cours.h"
#include "selftest/cours/testing/ExecutionSuiteEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "platform/rtl/DateTime.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

namespace {

using namespace orv;

void BM_SuitesCours(benchmark::State& AState)
{
    double parTest = 0;
    for (auto _ : AState) {
        test::TExecutionSuiteEssai execution;
        Possede<TTestSuite> suite = TTestServiceCours::Suite();
        QElapsedTimer chrono;
        chrono.start();
        const test::TRapportSuiteEssai r = execution.Executer(*suite);
        const double secondes = double(chrono.nsecsElapsed()) / 1e9;
        if (!r.Lu || r.Echecs != 0 || r.Total == 0)
            AState.SkipWithError("a course test did not pass");
        parTest = r.Total > 0 ? secondes / r.Total : 0;
    }
    AState.counters["par_test"] = parTest;
}

BENCHMARK(BM_SuitesCours)->Iterations(1)->Unit(benchmark::kSecond);

void BM_AjouterPeriode(benchmark::State& AState)
{
    const auto stockees = uint32_t(AState.range(0));
    test::TExecutionSuiteEssai execution;
    auto* base = dynamic_cast<TBaseXiOV*>(DonnerListeNetBases().GetBaseXi(0));
    if (!base) {
        AState.SkipWithError("no test base");
        return;
    }
    const uint32_t places = base->ParametresTemps()->PlacesParSemaine();
    uint32_t eleve = 0;
    DonnerServiceEleve(base->ListeProxies())->Creer(QStringLiteral("Banc"), QStringLiteral("Absences"), Now().PartieDate(),
                                                    false, eleve);
    IPtr<IServiceAbsenceEleve> service = DonnerServiceAbsenceEleve(base->ListeProxies());
    // Period k at absolute place 2k: one place each, never touching.
    const auto ajouter = [&](uint32_t k) {
        const uint32_t p = 2 * k;
        service->AjouterPeriode(eleve, 1 + p / places, p % places, 1 + p / places, p % places, k % 2 == 0);
    };
    for (uint32_t k = 0; k < stockees; ++k)
        ajouter(k);
    const uint32_t nouvelle = stockees + 1;
    for (auto _ : AState) {
        ajouter(nouvelle);
        AState.PauseTiming();
        const uint32_t p = 2 * nouvelle;
        service->SupprimerPeriode(eleve, 1 + p / places, p % places, 1 + p / places, p % places);
        AState.ResumeTiming();
    }
    if (base->XiAbsenceEleve()->NombreArticles() != stockees)
        AState.SkipWithError("the student's periods changed");
    AState.SetComplexityN(AState.range(0));
}

BENCHMARK(BM_AjouterPeriode)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_AjouterPeriode", 2, 10}});
}
