// The service-test base: one suite of 200 creation tests (20 suites of the same ten tests, each
// creating a class, a teacher and a room through the services) run in transaction mode, in
// standard mode with the empty base's image kept in memory, and in standard mode creating a new
// base file for every test. The counters: "par_test" in each mode, and "rapport_standard_sans_cache"
// (standard mode without the cache over transaction mode), which must stay above 10; the
// benchmark stops on an error when it does not.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_testsservices.

#include "ExecutionBancs.h"
#include "platform/rtl/Possede.h"
#include "selftest/cadre/TestResult.h"
#include "selftest/cadre/TestSuite.h"
#include "selftest/services/TestServiceOV.h"
#include "selftest/services/testing/EnvironnementTestServiceEssai.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

namespace {

using namespace orv;

class TCasCreationBanc : public TTestServiceOV
{
    ORV_TESTS_PUBLIES(TCasCreationBanc, T0, T1, T2, T3, T4, T5, T6, T7, T8, T9)
    void Creer()
    {
        (void)CreerClasse();
        (void)CreerProfesseur();
        (void)CreerSalle();
    }
    void T0() { Creer(); }
    void T1() { Creer(); }
    void T2() { Creer(); }
    void T3() { Creer(); }
    void T4() { Creer(); }
    void T5() { Creer(); }
    void T6() { Creer(); }
    void T7() { Creer(); }
    void T8() { Creer(); }
    void T9() { Creer(); }
};

constexpr int64_t NombreTests = 200;

// The seconds one run of the suite takes in that mode; negative when a test did not pass.
double Executer(bool AModeTransaction, bool ACache)
{
    test::TEnvironnementTestServiceEssai environnement;
    TTestService::InitialiserGlobal(false, false, false, AModeTransaction, ACache);
    auto racine = FairePossede<TTestSuite>(QStringLiteral("Tests des services"));
    for (int64_t i = 0; i < NombreTests / 10; ++i)
        racine->AddTest(TTestSuite::DeClasse<TCasCreationBanc>());
    TTestResult resultat;
    QElapsedTimer chrono;
    chrono.start();
    resultat.Run(*racine);
    const double secondes = double(chrono.nsecsElapsed()) / 1e9;
    const bool reussi = resultat.RunCount() == NombreTests && resultat.FailureCount() == 0 && resultat.ErrorCount() == 0;
    racine.reset();
    return reussi ? secondes : -1;
}

void BM_TestsServices(benchmark::State& AState)
{
    double transaction = 0;
    double avecCache = 0;
    double sansCache = 0;
    for (auto _ : AState) {
        transaction = Executer(true, true);
        avecCache = Executer(false, true);
        sansCache = Executer(false, false);
        if (transaction < 0 || avecCache < 0 || sansCache < 0)
            AState.SkipWithError("a test did not pass");
    }
    AState.counters["par_test_transaction"] = transaction / double(NombreTests);
    AState.counters["par_test_standard_cache"] = avecCache / double(NombreTests);
    AState.counters["par_test_standard_sans_cache"] = sansCache / double(NombreTests);
    const double rapport = transaction > 0 ? sansCache / transaction : 0;
    AState.counters["rapport_standard_sans_cache"] = rapport;
    if (rapport < 10)
        AState.SkipWithError("transaction mode less than ten times faster than standard mode without cache");
}

BENCHMARK(BM_TestsServices)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}
