// The test framework and its XML report: a run of 1,000 and 10,000 trivial tests (suites of ten
// under one root) through RunTestXML, the report written into a temporary folder. The counters:
// "par_test", the time per test (run, report made and written), and "octets_par_test", the
// memory the report holds at its peak (as testing ends, before it is written and let go)
// divided by the tests; both should stay about the same from 10^3 to 10^4 tests, the whole run
// about x10.
//
// Its bound x12 for x10 is on the time. The report was once a QtXml document of 4.3 kB a test,
// which at 10,000 tests left the caches: x14.4 to x16.5 on a quiet machine, its work linear. Each
// test is now turned into its text as it ends (about 110 bytes a test held until the end), and
// the run is linear in time too.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_cadretests.

#include "ExecutionBancs.h"
#include "platform/rtl/Possede.h"
#include "selftest/cadre/TestListener.h"
#include "selftest/cadre/TestSuite.h"
#include "selftest/rapport/NUnitXMLTestRunner.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <malloc.h>

namespace {

using namespace orv;

class TCasTrivial : public TTestCase
{
    ORV_TESTS_PUBLIES(TCasTrivial, T0, T1, T2, T3, T4, T5, T6, T7, T8, T9)
    void T0() { Check(true); }
    void T1() { Check(true); }
    void T2() { Check(true); }
    void T3() { Check(true); }
    void T4() { Check(true); }
    void T5() { Check(true); }
    void T6() { Check(true); }
    void T7() { Check(true); }
    void T8() { Check(true); }
    void T9() { Check(true); }
};

// The memory in use as testing starts and as it ends; added before the report, so that it is told
// first at both ends, before the report exists and before it is let go.
class TMesureMemoire : public ITestListener
{
public:
    void TestingStarts() override { Debut = mallinfo2().uordblks; }
    void TestingEnds(TTestResult&) override { Fin = mallinfo2().uordblks; }
    size_t Debut = 0;
    size_t Fin = 0;
};

void BM_RapportXML(benchmark::State& AState)
{
    const int64_t tests = AState.range(0);
    auto racine = FairePossede<TTestSuite>(QStringLiteral("Racine"));
    for (int64_t i = 0; i < tests / 10; ++i)
        racine->AddTest(TTestSuite::DeClasse<TCasTrivial>());
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("rapport.xml"));
    // One run outside the timing measures the memory: the allocator's count (mallinfo2) walks
    // every free block of the heap, a cost that grows with the heap's history and not with the
    // report.
    double octets = 0;
    {
        TIgnorableTestResult resultat;
        TMesureMemoire mesure;
        resultat.AddListener(mesure);
        TNUnitXMLTestListener rapport(fichier);
        resultat.AddListener(rapport);
        resultat.Run(*racine);
        octets = double(mesure.Fin) - double(mesure.Debut);
    }
    for (auto _ : AState) {
        TIgnorableTestResult resultat;
        TNUnitXMLTestListener rapport(fichier);
        resultat.AddListener(rapport);
        resultat.Run(*racine);
        if (!rapport.StatutEcriture() || resultat.RunCount() != tests)
            AState.SkipWithError("run or report incomplete");
    }
    AState.counters["par_test"] =
        benchmark::Counter(double(tests), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    AState.counters["octets_par_test"] = octets / double(tests);
}

BENCHMARK(BM_RapportXML)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_RapportXML", 12, 10}});
}
