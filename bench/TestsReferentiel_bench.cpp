// The service tests of the reference data, students, attached documents and letters: each of the
// ten suites run in transaction mode on the empty test base ("par_test", "par_suite"), and the
// creation of one article through the entity-creation base against a table that already holds
// 1,000 and 10,000 of them, kind by kind ("par_creation"): at most logarithmic growth, that is
// at most twice the time a creation for ten times the articles (civilities apart: their names of
// five letters are drawn again more often as the table fills).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_testsreferentiel.

#include "CroissanceBancs.h"
#include "ExecutionBancs.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "selftest/cadre/TestResult.h"
#include "selftest/cadre/TestSuite.h"
#include "selftest/referentiel/TestServiceOV_Calendrier.h"
#include "selftest/referentiel/TestServiceOV_Civilite.h"
#include "selftest/referentiel/TestServiceOV_Cursus.h"
#include "selftest/referentiel/TestServiceOV_DocumentJoint.h"
#include "selftest/referentiel/TestServiceOV_Eleve.h"
#include "selftest/referentiel/TestServiceOV_Etablissement.h"
#include "selftest/referentiel/TestServiceOV_Famille.h"
#include "selftest/referentiel/TestServiceOV_GenreEtablissement.h"
#include "selftest/referentiel/TestServiceOV_LettreEnvoyee.h"
#include "selftest/referentiel/TestServiceOV_LettreType.h"
#include "selftest/referentiel/testing/EnvironnementTestsReferentielEssai.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <functional>

namespace {

using namespace orv;

const std::vector<std::function<Possede<TTestSuite>()>>& Suites()
{
    static const std::vector<std::function<Possede<TTestSuite>()>> suites{
        [] { return TTestSuite::DeClasse<TTestServiceCalendrier>(); },
        [] { return TTestSuite::DeClasse<TTestServiceCivilite>(); },
        [] { return TTestSuite::DeClasse<TTestServiceCursus>(); },
        [] { return TTestSuite::DeClasse<TTestServiceDocumentJoint>(); },
        [] { return TTestSuite::DeClasse<TTestServiceEleve>(); },
        [] { return TTestSuite::DeClasse<TTestServiceEtablissement>(); },
        [] { return TTestSuite::DeClasse<TTestServiceGenreEtablissement>(); },
        [] { return TTestSuite::DeClasse<TTestServiceFamille>(); },
        [] { return TTestSuite::DeClasse<TTestServiceLettreEnvoyee>(); },
        [] { return TTestSuite::DeClasse<TTestServiceLettreType>(); },
    };
    return suites;
}

void BM_Suite(benchmark::State& AState, size_t AIndice)
{
    test::TEnvironnementTestsReferentielEssai environnement;
    double secondes = 0;
    int32_t tests = 0;
    for (auto _ : AState) {
        Possede<TTestSuite> suite = Suites()[AIndice]();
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


// The kinds created against a full table: their creation through the entity-creation base.
struct TGenreCree
{
    const char* Nom;
    uint32_t (*Creer)(TTestServiceOV&);
};

const TGenreCree GenresCrees[] = {
    {"Calendrier", [](TTestServiceOV& t) { return t.CreerCalendrier(); }},
    {"Civilite", [](TTestServiceOV& t) { return t.CreerCivilite(); }},
    {"Cursus", [](TTestServiceOV& t) { return t.CreerCursus(); }},
    {"Etablissement", [](TTestServiceOV& t) { return t.CreerEtablissement(); }},
    {"GenreEtablissement", [](TTestServiceOV& t) { return t.CreerGenreEtablissement(); }},
    {"Famille", [](TTestServiceOV& t) { return t.CreerFamille(TypeGenreFamilles::GF_Matieres); }},
    {"Eleve", [](TTestServiceOV& t) { return t.CreerEleve(); }},
};

// What one measure asks and what it found.
struct TMesure
{
    size_t Genre = 0;
    int64_t Deja = 0;
    int64_t Mesurees = 0;
    double Secondes = 0;
};

TMesure& Mesure()
{
    static TMesure mesure;
    return mesure;
}

// One test: the table filled with Deja articles, then Mesurees more timed.
class TCasRemplissage : public TTestServiceOV
{
    ORV_TESTS_PUBLIES(TCasRemplissage, TesterCreer)
    void TesterCreer()
    {
        TMesure& m = Mesure();
        const auto creer = GenresCrees[m.Genre].Creer;
        for (int64_t i = 0; i < m.Deja; ++i)
            (void)creer(*this);
        QElapsedTimer chrono;
        chrono.start();
        for (int64_t i = 0; i < m.Mesurees; ++i)
            (void)creer(*this);
        m.Secondes = double(chrono.nsecsElapsed()) / 1e9;
    }
};

void BM_CreationSurTable(benchmark::State& AState)
{
    test::TEnvironnementTestsReferentielEssai environnement;
    Mesure() = TMesure{size_t(AState.range(1)), AState.range(0), 300, 0};
    for (auto _ : AState) {
        Possede<TTestSuite> suite = TTestSuite::DeClasse<TCasRemplissage>();
        TTestResult resultat;
        resultat.Run(*suite);
        if (!resultat.WasSuccessful()) {
            AState.SkipWithError("a creation did not pass");
            break;
        }
        AState.SetIterationTime(Mesure().Secondes);
    }
    AState.SetLabel(GenresCrees[size_t(AState.range(1))].Nom);
    AState.counters["par_creation"] = Mesure().Secondes / double(Mesure().Mesurees);
}

void Tailles(benchmark::internal::Benchmark* ABanc)
{
    for (int64_t genre = 0; genre < int64_t(std::size(GenresCrees)); ++genre)
        for (int64_t deja : {1000, 10000})
            ABanc->Args({deja, genre});
}

BENCHMARK(BM_CreationSurTable)->Apply(Tailles)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    // One benchmark per suite, named after its class (not a size: no growth is fitted over them).
    for (size_t i = 0; i < Suites().size(); ++i)
        benchmark::RegisterBenchmark(("BM_Suite/" + Suites()[i]()->GetName().toStdString()).c_str(), BM_Suite, i)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    std::vector<orv::bench::TypeBorneCroissance> bornes;
    // Civilities apart: a name of five letters at most, drawn again while the table holds it, is
    // drawn more often as the table fills (at 10,000 a good part of the names are taken).
    for (size_t genre = 0; genre < std::size(GenresCrees); ++genre)
        if (std::string(GenresCrees[genre].Nom) != "Civilite")
            bornes.push_back({"BM_CreationSurTable/n/" + std::to_string(genre) + "/iterations:1/manual_time", 2, 10});
    return orv::bench::ExecuterBancs(argc, argv, bornes);
}
