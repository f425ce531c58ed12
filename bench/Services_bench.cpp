// The client-side wrappers of the course service over the fake service (business/services/
// ServicesEssai.h), on the open test base:
//   TableauCours:     ModifierSiteTableauViaService on 10, 100 and 1,000 courses, the fake
//                     treating each course (a partial result and the destination list). The
//                     time should grow linearly: from 100 to 1,000 courses about x10 (x11 at most).
//   RechercheService: the look-up of the course service by GUID (DonnerServiceCours) in a list of
//                     5 or 80 registered services; it is a hash look-up, so the two should cost
//                     the same.
// The counter "par_appel" is the time of one call.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_services.

#include "business/services/EnveloppesCours.h"
#include "business/services/Module.h"
#include "business/testing/ServicesEssai.h"
#include "business/testing/BaseEssaiRelations.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <numeric>

namespace {

using namespace orv;

void BM_TableauCours(benchmark::State& state)
{
    test::TBaseEssaiVide base;
    test::TServicesEssai services;
    services.EnregistrerTout();
    services.Attacher(base.Base);
    TTableauNumeros cours(size_t(state.range(0)));
    std::iota(cours.begin(), cours.end(), 1u);
    TTableauNumeros destination;
    int32_t modifies = 0;
    int64_t appels = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ModifierSiteTableauViaService(*base.Base, cours, 2, DomainePlein, destination,
                                                               modifies));
        services.Cours->Journal.clear();
        ++appels;
    }
    state.counters["par_appel"] = benchmark::Counter(double(appels), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_RechercheService(benchmark::State& state)
{
    test::TServicesEssai services;
    services.EnregistrerTout(); // 9 services
    const int64_t autres = state.range(0) - 9;
    for (int64_t i = 0; i < autres; ++i) {
        IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
        const TGUID guid = TGUID::Nouveau();
        p->SetService(guid);
        p->SetServiceImpl(services.Ressource.get());
        services.Liste.DefinirProxy(guid, p.get());
    }
    if (autres < 0) // 5 services: the course service among them
        for (const TGUID& g : {IServiceClasse::IID, IServiceGroupe::IID, IServiceOption::IID, IServiceTD::IID})
            services.Liste.DefinirProxy(g, nullptr);
    int64_t appels = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DonnerServiceCours(&services.Liste));
        ++appels;
    }
    state.counters["par_appel"] = benchmark::Counter(double(appels), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_TableauCours)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RechercheService)->Arg(5)->Arg(80)->Unit(benchmark::kNanosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_business_services();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_TableauCours", 11, 10}});
}
