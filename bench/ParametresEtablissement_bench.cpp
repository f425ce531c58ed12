// The establishment settings over in-memory spies: opening the sites page (its sites list, the
// travel-delay list of every pair of sites, which grows as the square of the sites, and the
// breaks) with 2, 10 and 30 sites; giving a contribution to 10 and 400 selected teachers, in one
// call without the apprenticeship follow-up and teacher by teacher with it.
//
// Measured (Release, 8 cores shared, load average about 6): the sites page opened in 0.91, 0.78
// and 1.72 ms with 2, 10 and 30 sites (1, 45 and 435 travels); a contribution given in one call to
// 10 and 400 teachers 1.9 and 27.4 us, teacher by teacher 7.5 and 302 us.

#include "screens/planning/parametres/FicheParametreEtablissementSites.h"

#include "platform/rtl/Possede.h"
#include "screens/planning/parametres/ApportProfesseurs.h"
#include "screens/planning/parametres/testing/ParametresEtablissementEssai.h"
#include "ExecutionBancs.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace orv;

namespace {

void OuvrirPageSites(benchmark::State& AState)
{
    test::TMondeParametresEtablissementEssai env;
    for (int64_t i = 0; i < AState.range(0); ++i)
        env.Catalogue.Ajouter(QStringLiteral("Site %1").arg(i, 2, 10, QLatin1Char('0')), i == 0);
    env.Catalogue.Mode = TypeGenreActivation::SurPauses;
    env.Catalogue.PausesActives = {true, true, true};
    for (auto _ : AState) {
        auto page = FairePossede<TFicheParametreEtablissementSites>(nullptr, env);
        benchmark::DoNotOptimize(page.get());
    }
    AState.counters["trajets"] = double(env.Catalogue.Trajets.size());
}
BENCHMARK(OuvrirPageSites)->Arg(2)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

void AppliquerApportProfesseurs(benchmark::State& AState)
{
    test::TMondeApportEssai env;
    env.CFA = AState.range(1) != 0;
    for (uint32_t r = 1; r <= uint32_t(AState.range(0)); ++r)
        env.Selection.push_back(r);
    for (auto _ : AState) {
        env.Appels.clear();
        benchmark::DoNotOptimize(AppliquerApport(env, TypeGenreSaisie::GS_QuotiteHebdoProfesseur, 120));
    }
}
BENCHMARK(AppliquerApportProfesseurs)->Args({10, 0})->Args({400, 0})->Args({10, 1})->Args({400, 1})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}
