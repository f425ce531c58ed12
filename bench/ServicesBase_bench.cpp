// The data-service base over a test base with journalled transactions:
//   Tableau:            an array operation whose element changes one field of one article in a
//                       transaction of its own, as a service's single operation does,
//                       over 100, 1,000 and 10,000 articles, without an enclosing transaction
//                       (OOT_ContinuerSiErreur) and with one (OOT_AnnulerSiErreur). The time should
//                       grow linearly (x10 articles: x11 at most) and the enclosing transaction
//                       cost x1.3 at most.
//   DroitUtilisateur:   one DroitUtilisateurModificationDeCours for a connected user in a users base
//                       of 10 and of 2,000 users; the look-ups are by index, so both should cost
//                       the same.
// The counter "par_article" is the time of one article.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_servicesbase.

#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "business/testing/BaseEssaiRelations.h"
#include "data/testing/BaseNetEssai.h"
#include "domain/testing/ReferentielEssai.h"
#include "platform/rtl/Possede.h"
#include "services/base/Module.h"
#include "services/base/OperationsService.h"
#include "services/base/ServiceDonnee.h"
#include "services/base/ServiceOV.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/testing/UtilisateursEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <numeric>

namespace {

using namespace orv;
using namespace orv::test;

void BM_Tableau(benchmark::State& state)
{
    const auto articles = uint32_t(state.range(0));
    const auto option = TypeOptionOperationTableau(state.range(1));
    Possede<TBaseXiEssaiNet> baseXi = TBaseXi::CreerBase<TBaseXiEssaiNet>(0u);
    Possede<TNetBaseEssai<TNetBaseTrans, TNetXiTransSansEntete>> net =
        Creer<TNetBaseEssai<TNetBaseTrans, TNetXiTransSansEntete>>(0u, baseXi.get(), 0u, nullptr, nullptr, nullptr,
                                                                   nullptr, nullptr);
    net->SetVersion(VersionEcritureEssai(), false);
    net->ActiverEtatBase(TypeEtatBase::ebBaseChargee);
    TListeProxiesServicesInvocables liste;
    const IPtr<TServiceDonnee> service = CreerPartage<TServiceDonnee>(&liste, net.get(), baseXi.get());
    std::vector<uint32_t> numeros;
    for (uint32_t i = 0; i < articles; ++i) {
        TypeMatiereEssai m{0, QStringLiteral("M%1").arg(i), 0};
        numeros.push_back(baseXi->Matieres->CreerCS(m));
    }
    TXiMatiereEssai* matieres = baseXi->Matieres;
    int32_t valeur = 0;
    for (auto _ : state) {
        ++valeur;
        benchmark::DoNotOptimize(ExecuterOperationTableau(*service, matieres, numeros,
                                                          TypeGenreOperationTableau::Modification, option,
                                                          [&](uint32_t n) {
                                                              TypeMatiereEssai m = matieres->Get(n);
                                                              m.Volume = valeur;
                                                              ExecuterDansTransaction(*service, true, [&] {
                                                                  matieres->ModifierCS(n, m);
                                                              });
                                                          }));
    }
    state.counters["par_article"] = benchmark::Counter(double(state.iterations()) * articles,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DroitUtilisateur(benchmark::State& state)
{
    test::TBaseEssaiVide f;
    TEnvironnementUtilisateursEssai env;
    const uint32_t groupe = env.Groupe(QStringLiteral("Profs"), TypeGenreAutorisation::GA_Modif,
                                       DonnerEnsembleDroitsParDefaut(TypeGenreAutorisation::GA_Modif));
    uint32_t dernier = 0;
    for (int64_t i = 0; i < state.range(0); ++i)
        dernier = env.Utilisateur(QStringLiteral("u%1").arg(i), groupe);
    env.Connecter(dernier);
    f.Connecte->Ident = env.IdentUtilisateur(dernier);
    for (auto _ : state)
        benchmark::DoNotOptimize(DroitUtilisateurModificationDeCours(*f.Base));
}

constexpr int64_t Continuer = int64_t(TypeOptionOperationTableau::OOT_ContinuerSiErreur);
constexpr int64_t Annuler = int64_t(TypeOptionOperationTableau::OOT_AnnulerSiErreur);

BENCHMARK(BM_Tableau)
    ->Args({100, Continuer})
    ->Args({1000, Continuer})
    ->Args({10000, Continuer})
    ->Args({100, Annuler})
    ->Args({1000, Annuler})
    ->Args({10000, Annuler})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DroitUtilisateur)->Arg(10)->Arg(2000)->Unit(benchmark::kNanosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_services_base();
    return orv::bench::ExecuterBancs(argc, argv);
}
