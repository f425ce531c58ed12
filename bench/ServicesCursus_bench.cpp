// The cursus services over a test base with journalled transactions, a cursus holding 10, 20
// and 40 modules of 20 subjects each:
//   AjouterModule:  puts one more module of 20 subjects into the cursus, then takes it out
//                   again. The clash checks look each subject of the module up by its
//                   placements, so the time should grow at most linearly with modules x
//                   subjects (x2 modules, x2.2 at most), and in fact stay about flat.
//   Dupliquer:      duplicates the cursus (its modules, each with its checks, and its own
//                   subjects). Linear in the modules: the ratio of 40 modules to 10 should stay
//                   near 4.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_servicescursus.

#include "business/testing/BaseEssaiRelations.h"
#include "data/acces/ServicesCursus.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cursus/GenreApport.h"
#include "platform/rtl/Possede.h"
#include "services/base/ServiceOV.h"
#include "services/cursus/Module.h"
#include "services/cursus/ServicesCursusOV.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsFonctionnels.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using namespace orv;

constexpr uint32_t KMatieresParModule = 20;
constexpr auto Annuler = TypeOptionOperationTableau::OOT_AnnulerSiErreur;

class TDroitsBenchCursus : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override
    {
        return ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
    }
};

// A test base with the cursus services and one cursus of ANombreModules modules, each bringing
// 20 subjects of its own.
struct TBaseCursus
{
    explicit TBaseCursus(uint32_t ANombreModules)
    {
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        CreerServicesCursus(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(CreerPartage<TDroitsBenchCursus>()));
        Cursus = DonnerServiceCursus(&Liste);
        Cursus->Creer(QStringLiteral("Licence"), QStringLiteral("L"), NumeroCursus);
        TTableauNumeros modules;
        for (uint32_t i = 0; i < ANombreModules; ++i)
            modules.push_back(ModuleDeMatieres(i));
        (void)Cursus->AjouterModules(NumeroCursus, modules, Annuler);
        NouveauModule = ModuleDeMatieres(ANombreModules);
    }
    ~TBaseCursus()
    {
        Cursus = {};
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }
    uint32_t ModuleDeMatieres(uint32_t ARang)
    {
        uint32_t module = 0;
        DonnerServiceModule(&Liste)->CreerAvecCode(QStringLiteral("Module %1").arg(ARang), QStringLiteral("M"), module);
        TTableauNumeros matieres;
        for (uint32_t j = 0; j < KMatieresParModule; ++j)
            matieres.push_back(F.Matiere(QStringLiteral("Matière %1-%2").arg(ARang).arg(j)));
        (void)DonnerServiceMatiereCursus(&Liste)->AjouterMatieresPourElementsDuGenre(
            matieres, TypeGenreApport::ApportModule, {module}, TypeNatureApport::NA_Obligatoire, QString(), 2.0, Annuler);
        return module;
    }

    test::TBaseEssaiVide F;
    IPtr<test::TBaseTransEssai> Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
    TListeProxiesServicesInvocables Liste;
    IPtr<IServiceCursus> Cursus;
    uint32_t NumeroCursus = 0;
    uint32_t NouveauModule = 0;
};

void BM_AjouterModule(benchmark::State& state)
{
    TBaseCursus b(uint32_t(state.range(0)));
    for (auto _ : state) {
        uint32_t relation = 0;
        b.Cursus->AjouterModule(b.NumeroCursus, b.NouveauModule, relation);
        b.Cursus->EnleverModule(b.NumeroCursus, b.NouveauModule);
    }
}

void BM_Dupliquer(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto b = FairePossede<TBaseCursus>(uint32_t(state.range(0)));
        state.ResumeTiming();
        uint32_t copie = 0;
        b->Cursus->Dupliquer(b->NumeroCursus, copie);
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_AjouterModule)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Dupliquer)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_services_cursus();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_AjouterModule", 2.2, 2}});
}
