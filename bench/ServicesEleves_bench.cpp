// The student service over a test base with journalled transactions:
//   ElevesEtAppartenances: creates 1,250, 2,500 and 5,000 students, then puts them all into a
//                          class, two TD of two partitions and an option through the array
//                          insertions (four memberships each). The whole should grow linearly:
//                          x2 students, x2.2 at most.
//   Insertion:             500 students who each hold 1, 4 or 16 periods in a class get one
//                          more, at a date after the others. One insertion walks the student's
//                          periods in the resource, so the counter "par_insertion" of 16 should
//                          be at most about 16 times that of 1 (and far less in practice).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_serviceseleves.

#include "business/testing/BaseEssaiRelations.h"
#include "data/acces/ServicesEleves.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "services/base/ServiceOV.h"
#include "services/personnes/Module.h"
#include "services/personnes/ServicesPersonnesOV.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "users/base/DroitsFonctionnels.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using namespace orv;

constexpr auto Continuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

class TDroitsBench : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override
    {
        return ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
    }
};

// A test base with journalled transactions, the resource and student services over its own
// list, and a class 6A with two TD of two partitions and an option.
struct TBaseEleves
{
    TBaseEleves()
    {
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        const IPtr<ISourceDroitsUtilisateur> droits(CreerPartage<TDroitsBench>());
        CreerServicesRessources(&Liste, nullptr, F.Base, droits);
        CreerServicesPersonnes(&Liste, nullptr, F.Base, droits);
        Eleves = DonnerServiceEleve(&Liste);
        Classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        G1 = F.Ressource(TypeGenreRessource::TD, QStringLiteral("G1"));
        Anglais = F.Ressource(TypeGenreRessource::TD, QStringLiteral("Anglais"));
        Latin = F.Ressource(TypeGenreRessource::Option, QStringLiteral("Latin"));
        F.Partition(Classe, QStringLiteral("Groupes"), {G1});
        F.Partition(Classe, QStringLiteral("Langues"), {Anglais});
        F.Partition(Classe, QStringLiteral("Options"), {Latin});
    }
    ~TBaseEleves()
    {
        Eleves = {};
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }
    TDateTime Jour(int AJour) const { return TDateTime(EncodeDate(2026, 8, 31).Valeur() + AJour); }

    test::TBaseEssaiVide F;
    IPtr<test::TBaseTransEssai> Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
    TListeProxiesServicesInvocables Liste;
    IPtr<IServiceEleve> Eleves;
    uint32_t Classe = 0, G1 = 0, Anglais = 0, Latin = 0;
};

void BM_ElevesEtAppartenances(benchmark::State& state)
{
    const auto nombre = uint32_t(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto b = FairePossede<TBaseEleves>();
        state.ResumeTiming();
        TTableauNumeros eleves;
        eleves.reserve(nombre);
        for (uint32_t i = 0; i < nombre; ++i) {
            uint32_t n = 0;
            b->Eleves->Creer(QStringLiteral("Nom %1").arg(i), QStringLiteral("Prénom"), b->Jour(-4000 - int(i % 700)),
                             i % 2 == 0, n);
            eleves.push_back(n);
        }
        benchmark::DoNotOptimize(
            b->Eleves->InsererTableauDansTableauRessource(eleves, {b->Classe, b->G1, b->Anglais, b->Latin}, 0, Continuer));
        state.PauseTiming();
        if (b->F.Base->XiRelationRessourceEleve()->NombreArticles() != 4 * nombre)
            state.SkipWithError("memberships missing");
        b.reset();
        state.ResumeTiming();
    }
}

void BM_Insertion(benchmark::State& state)
{
    constexpr uint32_t NombreEleves = 500;
    const auto periodes = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto b = FairePossede<TBaseEleves>();
        TXiRelationRessourceEleve* table = b->F.Base->XiRelationRessourceEleve();
        TTableauNumeros eleves;
        for (uint32_t i = 0; i < NombreEleves; ++i) {
            const uint32_t e = b->F.Eleve(QStringLiteral("E%1").arg(i));
            eleves.push_back(e);
            // Periods of 5 days, 5 days apart: none touches another.
            for (int p = 0; p < periodes; ++p) {
                TypeRelationRessourceEleve r;
                table->InitialiserArticle(r);
                r.NumeroEleve = e;
                r.NumeroRessource = b->Classe;
                r.GenreRessource = TypeGenreRessource::Classe;
                r.DateEntree = b->Jour(10 * p);
                r.DateSortie = b->Jour(10 * p + 4);
                table->CreerCS(r);
            }
        }
        const TDateTime entree = b->Jour(10 * periodes + 5);
        state.ResumeTiming();
        for (uint32_t e : eleves) {
            uint32_t n = 0;
            b->Eleves->InsererDansLaRessource(e, b->Classe, entree, n);
        }
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
    }
    state.counters["par_insertion"] = benchmark::Counter(double(state.iterations()) * NombreEleves,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ElevesEtAppartenances)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Insertion)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_services_personnes();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ElevesEtAppartenances", 2.2, 2}});
}
