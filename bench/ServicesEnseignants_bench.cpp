// The teacher, teacher-status and class services over a test base with journalled transactions:
//   QuotiteService:     changes the service quota of 200, 400 and 800 teachers, one call each
//                       (split into T1/T2/T3, weekly quotas spread over the year). Each call
//                       touches one teacher's records: the whole should grow linearly, x2
//                       teachers x2.2 at most.
//   SuppressionStatut:  deletes a status held by 200, 400 and 800 teachers; each moves to the
//                       remaining status with its weekly contribution, all in one transaction.
//                       Linear as well: x2 teachers x2.2 at most.
//   LiensSelonEleves:   switches on the links according to students of a class with 5, 10 and
//                       20 TD, every pair of TD linked and sharing a student. The work follows
//                       the pairs (10, 45, 190): the counter "par_paire" should stay about flat.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_servicesenseignants.

#include "business/services/ServicesRessources.h"
#include "business/testing/BaseEssaiRelations.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/enums/Enumerations.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "services/base/ServiceOV.h"
#include "services/ressources/Module.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "storage/referentiel/ServicesReferentiel.h"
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

// A test base with journalled transactions, the resource services over its own list, two
// statuses and ANombre teachers on the first.
struct TBaseEnseignants
{
    explicit TBaseEnseignants(uint32_t ANombre)
    {
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        CreerServicesRessources(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(CreerPartage<TDroitsBench>()));
        F.Base->ParametresConfiguration()->FActivationCFA = false;
        Statut = CreerStatut(QStringLiteral("Certifié"), 1800);
        Autre = CreerStatut(QStringLiteral("Agrégé"), 1500);
        for (uint32_t i = 0; i < ANombre; ++i) {
            const uint32_t p = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("P%1").arg(i));
            TypeRessource r = F.Base->XiRessource()->Get(p);
            r.NumeroStatut = Statut;
            F.Base->XiRessource()->ModifierCS(p, r);
            Professeurs.push_back(p);
        }
    }
    ~TBaseEnseignants()
    {
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }
    uint32_t CreerStatut(const QString& ANom, int32_t AQuotite)
    {
        TypeStatutProfesseur s;
        F.Base->XiStatutProfesseur()->InitialiserArticle(s);
        s.Nom = ANom;
        s.Quotite = AQuotite;
        s.T1 = AQuotite * 2 / 3;
        s.T3 = AQuotite / 6;
        s.QuotiteHebdomadaire = 18;
        s.DomaineApplication = test::TBaseEssaiVide::Semaines(1, 40);
        return F.Base->XiStatutProfesseur()->CreerCS(s);
    }

    test::TBaseEssaiVide F;
    IPtr<test::TBaseTransEssai> Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
    TListeProxiesServicesInvocables Liste;
    uint32_t Statut = 0, Autre = 0;
    std::vector<uint32_t> Professeurs;
};

void BM_QuotiteService(benchmark::State& state)
{
    const auto nombre = uint32_t(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto b = FairePossede<TBaseEnseignants>(nombre);
        const IPtr<IServiceProfesseur> profs = DonnerServiceProfesseur(&b->Liste);
        state.ResumeTiming();
        for (uint32_t p : b->Professeurs)
            profs->ModifierQuotiteService(p, 1800);
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
    }
}

void BM_SuppressionStatut(benchmark::State& state)
{
    const auto nombre = uint32_t(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto b = FairePossede<TBaseEnseignants>(nombre);
        const IPtr<IServiceStatutProfesseur> statuts = DonnerServiceStatutProfesseur(&b->Liste);
        state.ResumeTiming();
        statuts->Supprimer(b->Statut);
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
    }
}

void BM_LiensSelonEleves(benchmark::State& state)
{
    const auto nombreTD = uint32_t(state.range(0));
    const uint32_t paires = nombreTD * (nombreTD - 1) / 2;
    for (auto _ : state) {
        state.PauseTiming();
        auto b = FairePossede<TBaseEnseignants>(0);
        test::TBaseEssaiVide& f = b->F;
        f.Base->ParametresConfiguration()->FLienSelonAutresClasses = false;
        const uint32_t classe = f.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        TypeRessource r = f.Base->XiRessource()->Get(classe);
        r.LiensSelonEleves = false;
        f.Base->XiRessource()->ModifierCS(classe, r);
        // One TD a partition, so that every pair may be linked; one student in every TD.
        std::vector<uint32_t> tds;
        for (uint32_t i = 0; i < nombreTD; ++i) {
            tds.push_back(f.Ressource(TypeGenreRessource::TD, QStringLiteral("G%1").arg(i)));
            f.Partition(classe, QStringLiteral("P%1").arg(i), {tds.back()});
        }
        for (size_t i = 0; i < tds.size(); ++i)
            for (size_t j = i + 1; j < tds.size(); ++j)
                f.LienPartie(tds[i], tds[j], false);
        const uint32_t eleve = f.Eleve(QStringLiteral("Dupont"));
        for (uint32_t td : tds)
            f.Inscrire(eleve, td);
        const IPtr<IServiceClasse> classes = DonnerServiceClasse(&b->Liste);
        state.ResumeTiming();
        (void)classes->ModifierLiensSelonEleves(classe, true);
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
    }
    state.counters["par_paire"] = benchmark::Counter(double(state.iterations()) * paires,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_QuotiteService)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuppressionStatut)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiensSelonEleves)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_services_ressources();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_QuotiteService", 2.2, 2}, {"BM_SuppressionStatut", 2.2, 2}});
}
