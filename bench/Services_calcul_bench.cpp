// The teaching services of the teachers computed over generated bases of about 1,000 and 8,000
// courses with 40 displayed weeks (TModeleServices::CalculerServices: the course rows, the mother
// rows and the totals), and one walk over every row in display order (ParcourirServices). Eight
// times the courses should cost about eight times the time, at most about ten: mother rows are
// found through the unique order, never by scanning.
//
// The larger base's time varies by half from run to run on a shared machine (memory, not work):
// count instructions to judge the growth, e.g.
//   valgrind --tool=callgrind --toggle-collect='orv::TModeleServices::CalculerServices(orv::TContexteServices const&)'
//     build-release/bench/orv_bench_services_calcul --benchmark_filter='Professeurs/8000$' --benchmark_min_time=0.000001
// (measured: 41.0 M instructions for 1,000 courses, 336.5 M for 8,000, x8.2).
// January 2027, the same count: 35.6 M / 294.4 M (x8.27) before, 32.7 M / 269.6 M (x8.25) after
// two mends of what the larger base's memory adds to the time (x10.2 to x11.4 for x8 on 2
// cores at a load of 7, the least of 3 repetitions at 0.5 s a figure): the totals walked every
// course's relations a second time, in another order, to correct a teacher filed in two rubrics
// when no teacher was; the display sort compared the rows themselves (1.8 KB each, scattered),
// now keys drawn from them side by side. What is left above x8 is the rows' week arrays and the
// base's relations read at random.
//
// BM_CalculerServicesFiltre: the same under the user's data filter, 300 and 3,000 teachers
// (6,000 and 60,000 courses). Measured (Release, GCC, callgrind as above): 223.7 M then 2,307 M
// instructions (x10.3); 30.5 ms then 574 ms of CPU on a shared machine (the larger base's memory).
//
// Run: build with -DORV_BENCH=ON (Release), then build-release/bench/orv_bench_services_calcul.

#include "business/testing/GenerateurBaseEssai.h"
#include "screens/services/calcul/ModeleServices.h"
#include "screens/services/calcul/OrdreColonnesServices.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace {

using namespace orv;

struct TServicesBench
{
    explicit TServicesBench(uint32_t ACours) : Base(test::BaseGenereeUnique(ACours * 7 / 2)), Parametres(*Base.Base)
    {
        TypeDomaine semaines;
        semaines.AjouterIntervalle(1, 40);
        Parametres.SetDomaineAffichage(semaines);
        Modele.GenreServiceCourant = TypeGenreService::ServiceProf;
        Modele.NiveauDeploiementServices.fill(3);
    }
    TContexteServices Contexte()
    {
        return TContexteServices{*Base.Base, Parametres, Ordre, {}, {},
                                 [](const TTravailProgression& ATravail) { ATravail(nullptr); }, [] {}};
    }

    test::TBaseEssaiGeneree& Base;
    TParametresUtilisateur Parametres;
    TOrdreColonnesServices Ordre;
    TModeleServices Modele;
};

void BM_CalculerServicesProfesseurs(benchmark::State& AState)
{
    TServicesBench b(uint32_t(AState.range(0)));
    for (auto _ : AState)
        benchmark::DoNotOptimize(b.Modele.CalculerServices(b.Contexte()));
    AState.counters["cours"] = double(b.Base.Cours.size());
    AState.counters["lignes"] = double(b.Modele.TableServices()->NombreArticles());
    AState.counters["par_cours"] =
        benchmark::Counter(double(b.Base.Cours.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CalculerServicesProfesseurs)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

// The same with the user's data filter on, every tenth resource hidden: the courses of the
// visible resources are kept and the hidden ones give no row. Sized by teachers (one a 20
// courses): 300 then 3,000 should cost about ten times the time, at most about twelve.
void BM_CalculerServicesFiltre(benchmark::State& AState)
{
    TServicesBench b(uint32_t(AState.range(0)) * 20);
    b.Parametres.SetFiltrageDonneesActif(true);
    TContexteServices c = b.Contexte();
    c.RessourceVisible = [](uint32_t ARessource) { return ARessource % 10 != 0; };
    for (auto _ : AState)
        benchmark::DoNotOptimize(b.Modele.CalculerServices(c));
    AState.counters["enseignants"] = double(b.Base.Professeurs.size());
    AState.counters["cours"] = double(b.Base.Cours.size());
    AState.counters["lignes"] = double(b.Modele.TableServices()->NombreArticles());
}
BENCHMARK(BM_CalculerServicesFiltre)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_ParcourirServices(benchmark::State& AState)
{
    TServicesBench b(uint32_t(AState.range(0)));
    b.Modele.CalculerServices(b.Contexte());
    for (auto _ : AState) {
        uint64_t somme = 0;
        b.Modele.ParcourirServices([&] {
            somme += b.Modele.TableServices()->Courant()->NoCours;
            return false;
        });
        benchmark::DoNotOptimize(somme);
    }
}
BENCHMARK(BM_ParcourirServices)->Arg(8000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_CalculerServicesProfesseurs", 10, 8}});
}
