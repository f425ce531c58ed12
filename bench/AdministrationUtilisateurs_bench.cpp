// The synchronisation of a timetable base's user copies with the users base, on a users base
// of 200 and of 2,000 users spread over 20 groups whose copies already exist (the state at every
// start-up and every close of the administration window): each user's copy is found by the
// number of its original through an ordered index, so from 200 to 2,000 users the time should
// grow as n log n (x10 users, about x13 time at most). The users list's table is rebuilt for as
// many users (every change made in the list rebuilds it): ranks from one walk of the login
// index, then a sort by rank, so n log n as well. The profiles display is refreshed with 20, 200
// and 2,000 groups (one walk of the groups' name index), and the users-of-the-base display with
// as many user copies (one row per copy, then a sort by group and user name): n log n again.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_administration_utilisateurs.

#include "app/administration/FicheGestionConflitsBase.h"
#include "app/administration/FicheProfilsUtilisateurs.h"
#include "app/administration/XiAffUtilisateur.h"
#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/TypeVersion.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "services/base/ServiceOV.h"
#include "services/copiesutilisateurs/CreationServicesCopies.h"
#include "services/copiesutilisateurs/ServicesCopiesUtilisateurs.h"
#include "timetable/base/BaseXiOV.h"
#include "users/testing/UtilisateursEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

using namespace orv;

void BM_Synchroniser(benchmark::State& state)
{
    test::TBaseEssaiVide f;
    test::TBaseUtilisateursEssai u;
    IPtr<test::TBaseTransEssai> transactions = CreerPartage<test::TBaseTransEssai>(f.Base);
    TSetupBaseXi::SetBaseTrans(f.Base, IPtr<IBaseTrans>(transactions.get()));
    TListeProxiesServicesInvocables liste;
    CreerServicesCopiesUtilisateurs(&liste, nullptr, f.Base, {}, {[&u] { return u.Base.get(); }, [&u] { return u.Profil; }});

    std::vector<uint32_t> groupes;
    for (int g = 0; g < 20; ++g)
        groupes.push_back(u.Groupe(QStringLiteral("Profil %1").arg(g), TypeGenreAutorisation::GA_Modif,
                                   DonnerEnsembleDroitsParDefaut(TypeGenreAutorisation::GA_Modif)));
    const int64_t nombre = state.range(0);
    for (int64_t i = 0; i < nombre; ++i)
        u.Utilisateur(QStringLiteral("utilisateur%1").arg(i), groupes[size_t(i) % groupes.size()]);
    TypeVersion version = TypeVersion::FaireVersion(9, 0, 0, 0);
    IPtr<IServiceAdministreUtilisateur> service = DonnerServiceAdministreUtilisateur(&liste);
    service->Synchroniser(version);

    for (auto _ : state)
        service->Synchroniser(version);
    state.counters["copies"] = double(f.Base->XiCopieUtilisateur()->NombreArticles());

    liste.Vider();
    TSetupBaseXi::SetBaseTrans(f.Base, nullptr);
}

BENCHMARK(BM_Synchroniser)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_ReconstruireListeUtilisateurs(benchmark::State& state)
{
    test::TBaseUtilisateursEssai u;
    const int64_t nombre = state.range(0);
    // Logins created in an order that is not the login order.
    for (int64_t i = 0; i < nombre; ++i)
        u.Utilisateur(QStringLiteral("utilisateur%1").arg((i * 7919) % nombre, 6, 10, QLatin1Char('0')));
    TXiAffUtilisateur table;
    for (auto _ : state) {
        table.Reconstruire(*u.Utilisateurs());
        benchmark::DoNotOptimize(table.NombreArticles());
    }
    state.counters["lignes"] = double(table.NombreArticles());
}

BENCHMARK(BM_ReconstruireListeUtilisateurs)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_ActualiserProfils(benchmark::State& state)
{
    test::TBaseUtilisateursEssai u;
    const int64_t nombre = state.range(0);
    for (int64_t i = 0; i < nombre; ++i)
        u.Groupe(QStringLiteral("Profil %1").arg((i * 7919) % nombre, 5, 10, QLatin1Char('0')), TypeGenreAutorisation::GA_Modif,
                 DonnerEnsembleDroitsParDefaut(TypeGenreAutorisation::GA_Modif));
    TContexteAdministrationUtilisateurs contexte;
    contexte.BaseUtilisateurs = [&u] { return u.Base.get(); };
    TFicheProfilsUtilisateurs fiche(nullptr, contexte);
    for (auto _ : state)
        fiche.Actualiser();
    state.counters["profils"] = double(u.Base->FXiGroupeUtilisateurs->NombreArticles());
}

BENCHMARK(BM_ActualiserProfils)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_ActualiserUtilisateursDeLaBase(benchmark::State& state)
{
    test::TBaseEssaiVide f;
    const int64_t nombre = state.range(0);
    for (int64_t i = 0; i < nombre; ++i) {
        TypeCopieUtilisateur c;
        c.Ident = uint32_t(i + 1);
        c.NoOriginal = uint32_t(i + 1);
        c.Nom = QStringLiteral("Copie %1").arg((i * 7919) % nombre, 5, 10, QLatin1Char('0'));
        f.Base->XiCopieUtilisateur()->CreerCS(c);
    }
    TContexteAdministrationUtilisateurs contexte;
    contexte.BaseOuverte = [&f] { return static_cast<TBaseXiOV*>(f.Base); };
    TFicheGestionConflitsBase fiche(nullptr, contexte);
    for (auto _ : state)
        fiche.Actualiser();
    state.counters["lignes"] = double(fiche.TableAffichage().Count());
}

BENCHMARK(BM_ActualiserUtilisateursDeLaBase)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The displays are widgets: they need an application, which needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_Synchroniser", 13, 10},
                                                  {"BM_ReconstruireListeUtilisateurs", 13, 10},
                                                  {"BM_ActualiserProfils", 13, 10},
                                                  {"BM_ActualiserUtilisateursDeLaBase", 13, 10}});
}
