// The resource service over a test base with journalled transactions:
//   Disponibilites:  adds, then removes, 250, 500 and 1,000 one-place unavailabilities on one
//                    teacher at spread places (two free places between two of them, so that
//                    none merges). Each change walks the records the teacher holds, so the time
//                    of one change should grow at most linearly with them: the counter
//                    "par_operation" of 1,000 at most about 4 times that of 250.
//   Professeurs:     creates 500, 1,000 and 2,000 teachers through the service (uniqueness,
//                    connection identifier, password, relation row, default availabilities).
//                    The whole should grow linearly: x2 teachers, x2.2 at most.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_servicesressources.

#include "business/testing/BaseEssaiRelations.h"
#include "data/acces/ServiceRessource.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/GenreDisponibilite.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "services/base/ServiceOV.h"
#include "services/ressources/Module.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsFonctionnels.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using namespace orv;

class TDroitsBench : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override
    {
        return ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
    }
};

// A test base with journalled transactions and the resource services over its own list.
struct TBaseServices
{
    TBaseServices()
    {
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        CreerServicesRessources(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(CreerPartage<TDroitsBench>()));
        Service = DonnerServiceRessource(&Liste);
    }
    ~TBaseServices()
    {
        Service = {};
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }
    test::TBaseEssaiVide F;
    IPtr<test::TBaseTransEssai> Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
    TListeProxiesServicesInvocables Liste;
    IPtr<IServiceRessource> Service;
};

void BM_Disponibilites(benchmark::State& state)
{
    const auto nombre = uint32_t(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto b = FairePossede<TBaseServices>();
        // Long days, so that a thousand places three apart fit in one week.
        b->F.Base->ParametresTemps()->FPlacesParJour = 600;
        const uint32_t P = 600;
        const uint32_t prof = b->F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
        state.ResumeTiming();
        TypeResultatModificationDisponibilite r{};
        for (uint32_t i = 0; i < nombre; ++i) {
            const uint32_t place = 3 * i;
            b->Service->AjouterUneDisponibilite(prof, TypeGenreDisponibilite::GRDisponibilite, DomainePlein,
                                                place / P, place / P, place % P, place % P, r);
        }
        for (uint32_t i = 0; i < nombre; ++i) {
            const uint32_t place = 3 * i;
            b->Service->EnleverUneDisponibilite(prof, TypeGenreDisponibilite::GRDisponibilite, DomainePlein,
                                                place / P, place / P, place % P, place % P, r);
        }
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
    }
    state.counters["par_operation"] = benchmark::Counter(double(state.iterations()) * 2 * nombre,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Professeurs(benchmark::State& state)
{
    const auto nombre = uint32_t(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto b = FairePossede<TBaseServices>();
        state.ResumeTiming();
        for (uint32_t i = 0; i < nombre; ++i) {
            uint32_t n = 0;
            b->Service->CreerRessource(uint8_t(TypeGenreRessource::Professeur), QStringLiteral("P%1").arg(i),
                                       QStringLiteral("Nom %1").arg(i), QStringLiteral("Prénom"), 0, false, 0, false, 0,
                                       n);
        }
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_Disponibilites)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Professeurs)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_services_ressources();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_Professeurs", 2.2, 2}});
}
