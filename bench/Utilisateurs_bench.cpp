// The users file: one user changed (the users service's call, then the whole file written again) in users files of 100, 1,000 and 2,000 users; reading the same users from a file
// of the old fixed-record layout and from one of the current layout ("ratio_ancien_courant").
//
//   build-rel/bench/orv_bench_utilisateurs --benchmark_counters_tabular=true
//
// Expected shapes: a change grows linearly with the file (x10 users, at most about x11 time),
// since every change writes the whole file; the old layout reads in the same order of time as
// the current one.
//
// Release, 8 shared cores under load average 12 (wall time includes the flush of the safe
// replacement, the same whatever the size):
//
//   users   change: wall   CPU       file
//   100     6.8 ms         1.07 ms   25 kB
//   1,000   9.2 ms         2.00 ms   242 kB
//   2,000   12.1 ms        2.91 ms   484 kB
//   reading 2,000 users: old layout 0.89 x the current one

#include "data/acces/ServicesOV.h"
#include "data/utilisateurs/GestionBaseUtilisateurs.h"
#include "data/utilisateurs/Messages.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiUtilisateur.h"
#include "users/locaux/InstanciateurBaseUTIOV.h"
#include "users/locaux/Module.h"
#include "ExecutionBancs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace orv;

namespace {

QTemporaryDir& DossierBench()
{
    static QTemporaryDir dossier;
    return dossier;
}

QString CheminBench()
{
    return DossierBench().filePath(utilisateurs::NomFichierUtilisateurs);
}

IPtr<TGestionBaseUtilisateurs> Gestion()
{
    static IPtr<TInstanciateurBaseUTIOV> instanciateur = CreerPartage<TInstanciateurBaseUTIOV>();
    IPtr<TGestionBaseUtilisateurs> g = CreerPartage<TGestionBaseUtilisateurs>(
        IPtr<IInstanciateurBase>(instanciateur.get()), utilisateurs::NomFichierUtilisateurs, DossierBench().path());
    g->CreerObjets();
    return g;
}

TBaseXiUtilisateursOV* Base(TGestionBaseUtilisateurs& AGestion)
{
    return static_cast<TBaseXiUtilisateursOV*>(AGestion.GetBaseXiUTI());
}

QString Login(int64_t AIndice)
{
    return QStringLiteral("U%1").arg(AIndice, 6, 10, QLatin1Char('0'));
}

// A current users file of N users besides the initial articles, left open.
IPtr<TGestionBaseUtilisateurs> FichierCourant(int64_t ANombre)
{
    QFile::remove(CheminBench());
    IPtr<TGestionBaseUtilisateurs> g = Gestion();
    (void)g->OuvrirOuCreerFichier(true);
    TXiUtilisateur* t = Base(*g)->FXiUtilisateur;
    // Filled without the write after each change (the base thinks it is loading), then saved.
    g->GetNetBaseUTI()->ActiverEtatBase(TypeEtatBase::ebEnChargement);
    for (int64_t i = 0; i < ANombre; ++i) {
        TypeUtilisateur u;
        u.Ident = uint32_t(i + 100);
        u.NomUtilisateur = QStringLiteral("Utilisateur %1").arg(i);
        u.LoginUtilisateur.Affecter(Login(i));
        u.MotDePasse.Affecter(QStringLiteral("mdp"));
        (void)t->CreerArticle(u);
    }
    t->DefinirCompteurIdent(uint32_t(ANombre + 100));
    g->GetNetBaseUTI()->DesactiverEtatBase(TypeEtatBase::ebEnChargement);
    (void)g->EnregistrerSiModifiable();
    return g;
}

void Ajouter(QByteArray& AOctets, uint32_t AValeur)
{
    char b[4];
    qToLittleEndian(AValeur, b);
    AOctets.append(b, 4);
}

void Utf16(char* ADestination, const QString& ATexte)
{
    qToLittleEndian(uint16_t(ATexte.size()), ADestination);
    for (int i = 0; i < ATexte.size(); ++i)
        qToLittleEndian(ATexte[i].unicode(), ADestination + 2 + 2 * i);
}

// The same N users in the old layout: profiles of format 5 (none), users of format 10.
QByteArray FichierAncien(int64_t ANombre)
{
    QByteArray o;
    for (uint32_t v : {5u, 0u, 1u, 555u, 10u, uint32_t(ANombre), uint32_t(ANombre + 100)})
        Ajouter(o, v);
    for (int64_t i = 0; i < ANombre; ++i) {
        QByteArray r(168, '\0');
        qToLittleEndian(uint32_t(i + 100), r.data());
        Utf16(r.data() + 4, QStringLiteral("Utilisateur %1").arg(i));
        TypeLoginCrypte l;
        l.Affecter(Login(i));
        r.replace(70, 68, l.Image());
        TypeMotDePasseCrypte m;
        m.Affecter(QStringLiteral("mdp"));
        r.replace(138, 28, m.Image());
        o += r;
    }
    for (uint32_t v : {666u, 10u, 0u, 1u, 666u, 1u, 0u, 1u, 555u})
        Ajouter(o, v);
    return o;
}

void BM_Utilisateurs_ModifierUnUtilisateur(benchmark::State& state)
{
    const int64_t n = state.range(0);
    IPtr<TGestionBaseUtilisateurs> g = FichierCourant(n);
    TBaseXiUtilisateursOV* b = Base(*g);
    const uint32_t numero = b->FXiUtilisateur->NumeroDeLoginEnClair(Login(n / 2));
    IPtr<IServiceUtilisateur> service = DonnerServiceUtilisateur(b->ListeProxies());
    int64_t i = 0;
    for (auto _ : state)
        service->ModifierEmail(numero, QStringLiteral("u%1@exemple.fr").arg(i++));
    state.SetItemsProcessed(state.iterations());
    state.counters["octets"] = double(QFile(CheminBench()).size());
}

double SecondesLecture(int AFois)
{
    const auto debut = std::chrono::steady_clock::now();
    for (int i = 0; i < AFois; ++i) {
        IPtr<TGestionBaseUtilisateurs> g = Gestion();
        if (!g->OuvrirFichierUtilisateurs(CheminBench(), {TypeModeOuvertureFichier::GOF_LectureSeule}))
            return -1;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

// Reading N users from each layout; the time reported is the old layout's.
void BM_Utilisateurs_LireAncienContreCourant(benchmark::State& state)
{
    const int64_t n = state.range(0);
    FichierCourant(n).reset();
    const QByteArray courant = [] {
        QFile f(CheminBench());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const QByteArray ancien = FichierAncien(n);
    const auto ecrire = [](const QByteArray& AOctets) {
        QFile f(CheminBench());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(AOctets);
    };
    double ancienS = 0, courantS = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ecrire(courant);
        courantS += SecondesLecture(1);
        ecrire(ancien);
        state.ResumeTiming();
        ancienS += SecondesLecture(1);
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ratio_ancien_courant"] = courantS > 0 ? ancienS / courantS : 0;
}

} // namespace

BENCHMARK(BM_Utilisateurs_ModifierUnUtilisateur)->Arg(100)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Utilisateurs_LireAncienContreCourant)->Arg(2000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    InitialiserModule_users_locaux();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_Utilisateurs_ModifierUnUtilisateur", 11, 10}});
}
