// The sharing out of a room group's courses among chosen rooms (GenererSallesDuGroupe), over a
// generated base (test::TBaseEssaiGeneree, seed 3) with journalled transactions: a group of 10
// new rooms is given to 75, 150 and 300 of its placed courses, the only ones extracted; a third
// of the rooms (the first three) are partly occupied by other courses of the base (weeks 1 to 20,
// one course in four). The course service is the stand-in that writes the relations it is asked
// for. Each choice fills the yearly grid of every chosen room once; doubling the courses should
// cost at most about x2.5. The counter "deplaces" gives the courses of the last run that lost an
// occupied room and got the group back (each one is handled again in a later pass).
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_generationsalles.

#include "business/services/ServiceCours.h"
#include "business/testing/GenerateurBaseEssai.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "services/base/ServiceOV.h"
#include "services/ressources/Module.h"
#include "services/ressources/ServiceSalle.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "services/testing/ServiceCoursRelationsEssai.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsFonctionnels.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <vector>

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

struct TBaseGeneration
{
    explicit TBaseGeneration(uint32_t ANombreCours)
        : G({.Graine = 3, .NombreRelationsVisees = 2400})
    {
        TSetupBaseXi::SetBaseTrans(G.Base, IPtr<IBaseTrans>(Transactions.get()));
        CreerServicesRessources(&Liste, nullptr, G.Base, IPtr<ISourceDroitsUtilisateur>(CreerPartage<TDroitsBench>()));
        Cours = test::EnregistrerService<IServiceCours>(Liste, CreerPartage<test::TServiceCoursRelationsEssai>(G.Base));
        Groupe = G.Salle(QStringLiteral("Labos"), 10);
        for (int i = 0; i < 10; ++i) {
            Salles.push_back(G.Salle(QStringLiteral("Labo %1").arg(i + 1)));
            G.Relier(Groupe, Salles.back());
        }
        TXiCours* cours = G.Base->XiCours();
        uint32_t donnes = 0, autres = 0;
        for (uint32_t c : G.Cours) {
            TypeCours x = cours->Get(c);
            const bool avecGroupe = donnes < ANombreCours && x.ParenteCours == TypeParenteCours::CoursSimple;
            x.EstExtrait = avecGroupe;
            cours->ModifierCS(c, x);
            if (avecGroupe) {
                G.RelationCours(c, Groupe, x.DomaineCours);
                ++donnes;
            } else if (autres++ % 4 == 0) {
                G.RelationCours(c, Salles[autres % 3], x.DomaineCours & test::TBaseEssaiVide::Semaines(1, 20));
            }
        }
    }
    ~TBaseGeneration()
    {
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(G.Base, nullptr);
    }
    test::TBaseEssaiGeneree G;
    IPtr<test::TBaseTransEssai> Transactions = CreerPartage<test::TBaseTransEssai>(G.Base);
    TListeProxiesServicesInvocables Liste;
    test::TServiceCoursRelationsEssai* Cours = nullptr;
    uint32_t Groupe = 0;
    std::vector<uint32_t> Salles;
};

void BM_GenererSallesDuGroupe(benchmark::State& state)
{
    const auto nombre = uint32_t(state.range(0));
    double deplaces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto b = FairePossede<TBaseGeneration>(nombre);
        const IPtr<IServiceSalle> salles = DonnerServiceSalle(&b->Liste);
        state.ResumeTiming();
        salles->GenererSallesDuGroupe(b->Groupe, b->Salles, DomainePlein);
        state.PauseTiming();
        deplaces = double(b->Cours->Operations().count(QStringLiteral("AjouterGroupeDeSalles")));
        b.reset();
        state.ResumeTiming();
    }
    state.counters["deplaces"] = deplaces;
}

BENCHMARK(BM_GenererSallesDuGroupe)->Arg(75)->Arg(150)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_services_ressources();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_GenererSallesDuGroupe", 2.5, 2}});
}
