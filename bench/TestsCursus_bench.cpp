// The service tests of places, countries, provinces, weightings, course types, sub-families,
// modules, message templates, subjects of cursus, cursus of resources, links of classes and
// programmes: each of the fifteen suites run in transaction mode on the empty test base
// ("par_test"), and the assignment of two cursus per calendar period to 100 and 1,000 classes
// through the cursus service ("par_ressource"): at most linear growth, that is at most twelve
// times the time for ten times the classes.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_testscursus.

#include "CroissanceBancs.h"
#include "ExecutionBancs.h"
#include "data/acces/ServiceRessource.h"
#include "data/acces/ServicesCursus.h"
#include "platform/rtl/Possede.h"
#include "selftest/cadre/TestResult.h"
#include "selftest/cadre/TestSuite.h"
#include "selftest/referentiel/TestServiceOV_Lieu.h"
#include "selftest/referentiel/TestServiceOV_MailType.h"
#include "selftest/referentiel/TestServiceOV_MatiereCursus.h"
#include "selftest/referentiel/TestServiceOV_Module.h"
#include "selftest/referentiel/TestServiceOV_Pays.h"
#include "selftest/referentiel/TestServiceOV_Ponderation.h"
#include "selftest/referentiel/TestServiceOV_Programme.h"
#include "selftest/referentiel/TestServiceOV_ProgrammeContenu.h"
#include "selftest/referentiel/TestServiceOV_Province.h"
#include "selftest/referentiel/TestServiceOV_Ressource.h"
#include "selftest/referentiel/TestServiceOV_RessourceCursus.h"
#include "selftest/referentiel/TestServiceOV_SMSEnvoye.h"
#include "selftest/referentiel/TestServiceOV_SMSType.h"
#include "selftest/referentiel/TestServiceOV_SousFamille.h"
#include "selftest/referentiel/TestServiceOV_TypologieCours.h"
#include "selftest/referentiel/testing/EnvironnementTestsReferentielEssai.h"
#include "domain/cursus/RessourceCursus.h"
#include "timetable/base/BaseXiOV.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <functional>

namespace {

using namespace orv;

const std::vector<std::function<Possede<TTestSuite>()>>& SuitesCursus()
{
    static const std::vector<std::function<Possede<TTestSuite>()>> suites{
        [] { return TTestSuite::DeClasse<TTestServiceLieu>(); },
        [] { return TTestSuite::DeClasse<TTestServiceMailType>(); },
        [] { return TTestSuite::DeClasse<TTestServiceMatiereCursus>(); },
        [] { return TTestSuite::DeClasse<TTestServiceModule>(); },
        [] { return TTestSuite::DeClasse<TTestServicePays>(); },
        [] { return TTestSuite::DeClasse<TTestServicePonderation>(); },
        [] { return TTestSuite::DeClasse<TTestServiceProgramme>(); },
        [] { return TTestSuite::DeClasse<TTestServiceProgrammeContenu>(); },
        [] { return TTestSuite::DeClasse<TTestServiceProvince>(); },
        [] { return TTestSuite::DeClasse<TTestServiceRessource>(); },
        [] { return TTestSuite::DeClasse<TTestServiceRessourceCursus>(); },
        [] { return TTestSuite::DeClasse<TTestServiceSMSEnvoye>(); },
        [] { return TTestSuite::DeClasse<TTestServiceSMSType>(); },
        [] { return TTestSuite::DeClasse<TTestServiceSousFamille>(); },
        [] { return TTestSuite::DeClasse<TTestServiceTypologieCours>(); },
    };
    return suites;
}

void BM_SuiteCursus(benchmark::State& AState, size_t AIndice)
{
    test::TEnvironnementTestsReferentielEssai environnement;
    double secondes = 0;
    int32_t tests = 0;
    for (auto _ : AState) {
        Possede<TTestSuite> suite = SuitesCursus()[AIndice]();
        TTestResult resultat;
        QElapsedTimer chrono;
        chrono.start();
        resultat.Run(*suite);
        secondes = double(chrono.nsecsElapsed()) / 1e9;
        tests = resultat.RunCount();
        if (!resultat.WasSuccessful())
            AState.SkipWithError("a test did not pass");
    }
    AState.counters["par_suite"] = secondes;
    AState.counters["par_test"] = tests > 0 ? secondes / tests : 0;
}


// What one measure asks and what it found.
struct TMesureCursus
{
    int64_t Ressources = 0;
    double Secondes = 0;
};

TMesureCursus& MesureCursus()
{
    static TMesureCursus mesure;
    return mesure;
}

// One test: that many classes in one calendar, then two cursus assigned per period to each, timed.
class TCasAffectation : public TTestServiceOV
{
    ORV_TESTS_PUBLIES(TCasAffectation, TesterAffecter)
    void TesterAffecter()
    {
        TMesureCursus& m = MesureCursus();
        const uint32_t calendrier = CreerCalendrier();
        const TTableauNumeros cursus{0, CreerCursus(), CreerCursus(), 0, 0, 0};
        std::vector<uint32_t> classes;
        for (int64_t i = 0; i < m.Ressources; ++i) {
            classes.push_back(CreerClasse());
            DonnerServiceRessource(BaseXiOV()->ListeProxies())->ModifierCalendrier(classes.back(), calendrier);
        }
        QElapsedTimer chrono;
        chrono.start();
        for (uint32_t classe : classes)
            DonnerServiceRessourceCursus(BaseXiOV()->ListeProxies())->AffecterLesNumerosCursusParPeriode(classe, calendrier, cursus);
        m.Secondes = double(chrono.nsecsElapsed()) / 1e9;
        CheckEquals(uint32_t(2 * classes.size()), BaseXiOV()->XiRessourceCursus()->NombreArticles());
    }
};

void BM_AffecterCursusParPeriode(benchmark::State& AState)
{
    test::TEnvironnementTestsReferentielEssai environnement;
    MesureCursus() = TMesureCursus{AState.range(0), 0};
    for (auto _ : AState) {
        Possede<TTestSuite> suite = TTestSuite::DeClasse<TCasAffectation>();
        TTestResult resultat;
        resultat.Run(*suite);
        if (!resultat.WasSuccessful()) {
            AState.SkipWithError("the assignment did not pass");
            break;
        }
        AState.SetIterationTime(MesureCursus().Secondes);
    }
    AState.counters["par_ressource"] = MesureCursus().Secondes / double(MesureCursus().Ressources);
}

BENCHMARK(BM_AffecterCursusParPeriode)->Arg(100)->Arg(1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    // One benchmark per suite, named after its class (not a size: no growth is fitted over them).
    for (size_t i = 0; i < SuitesCursus().size(); ++i)
        benchmark::RegisterBenchmark(("BM_SuiteCursus/" + SuitesCursus()[i]()->GetName().toStdString()).c_str(), BM_SuiteCursus, i)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_AffecterCursusParPeriode", 12, 10}});
}
