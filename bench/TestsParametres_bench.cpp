// The built-in tests that run on copies: the parameter suite on a copy of a small base (the
// reference base) and of a large one (the base of school size, made by the seeded generator of
// test bases), in the running program, with the share of the run spent copying the base file
// (which grows with the file's size, the tests themselves do not); and the users-base suite on a
// copy of a users file holding 100 and 1,000 users.
//
// Counters: "secondes_suite" (the whole run: closing, copying, opening the copy, the 57 tests,
// reopening), "secondes_copie" and "part_copie" (the copy of the file alone), "octets";
// for the users base "secondes_suite" and "par_test". A test that does not pass stops the
// benchmark on an error.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_testsparametres.

#include "ExecutionBancs.h"
#include "app/demarrage/Module.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "business/testing/BaseEcoleEssai.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/acces/ServicesOV.h"
#include "data/utilisateurs/GestionBaseUtilisateurs.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "data/utilisateurs/Messages.h"
#include "selftest/cadre/TestResult.h"
#include "selftest/cadre/TestSuite.h"
#include "selftest/parametres/CopieBaseEnTest.h"
#include "selftest/parametres/TestAutoParametresBase.h"
#include "selftest/utilisateurs/CopieUtilisateursEnTest.h"
#include "selftest/utilisateurs/TestServicesBaseUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/locaux/InstanciateurBaseUTIOV.h"
#include "users/testing/UtilisateursEssai.h"
#include "values/numerique/LoginCrypte.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace orv;

// The parameter suite on a copy of ASource in the running program: the seconds of the whole run
// (negative when a test did not pass), of the file's copy alone, and the file's size.
struct TMesure
{
    double Suite = -1;
    double Copie = 0;
    qint64 Octets = 0;
};

TMesure MesurerParametres(const QString& ASource)
{
    InitialiserModule_app_demarrage();
    TMesure m;
    test::TProgrammeSurBaseEssai programme(mrYes);
    if (!programme.Preparer(ASource))
        return m;
    m.Octets = QFileInfo(programme.Base).size();
    {
        QElapsedTimer chrono;
        chrono.start();
        const QString copie = programme.Dossier.filePath(QStringLiteral("copie.orv"));
        (void)QFile::copy(programme.Base, copie);
        m.Copie = double(chrono.nsecsElapsed()) / 1e9;
        QFile::remove(copie);
    }
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        bool reussi = false;
        QElapsedTimer chrono;
        chrono.start();
        const bool execute = ExecuterSurCopieBaseCourante(
            [&] {
                Possede<TTestSuite> suite = TTestAutoParametresBase::Suite();
                TTestResult resultat;
                resultat.Run(*suite);
                reussi = resultat.RunCount() == 57 && resultat.WasSuccessful();
            },
            {}, programme.Dossier.filePath(QStringLiteral("temp")));
        const double secondes = double(chrono.nsecsElapsed()) / 1e9;
        if (execute && reussi)
            m.Suite = secondes;
    });
    return m;
}

void BM_TestsParametres(benchmark::State& AState)
{
    const bool grande = AState.range(0) == 1;
    QTemporaryDir dossier;
    QString source = QStringLiteral(ORV_BASE_REFERENCE_BANC);
    if (grande) {
        source = dossier.filePath(QStringLiteral("ecole.orv"));
        if (const QString erreur = test::EcrireBaseEcole(source); !erreur.isEmpty()) {
            AState.SkipWithError(erreur.toStdString().c_str());
            return;
        }
    }
    TMesure m;
    for (auto _ : AState) {
        m = MesurerParametres(source);
        if (m.Suite < 0)
            AState.SkipWithError("a parameter test did not pass");
    }
    AState.counters["secondes_suite"] = m.Suite;
    AState.counters["secondes_copie"] = m.Copie;
    AState.counters["part_copie"] = m.Suite > 0 ? m.Copie / m.Suite : 0;
    AState.counters["octets"] = double(m.Octets);
}

BENCHMARK(BM_TestsParametres)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

class TSuperviseurBanc : public test::TUtilisateurConnecteEssai
{
public:
    bool EstSuperUtilisateur() override { return true; }
};

void BM_TestsServicesBaseUtilisateurs(benchmark::State& AState)
{
    const int64_t nombre = AState.range(0);
    QTemporaryDir dossier;
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID,
                                                       IPtr<IInterface>(CreerPartage<TSuperviseurBanc>().get()));
    const IPtr<TGestionBaseUtilisateurs> live = CreerPartage<TGestionBaseUtilisateurs>(
        IPtr<IInstanciateurBase>(CreerPartage<TInstanciateurBaseUTIOV>().get()), utilisateurs::NomFichierUtilisateurs,
        dossier.path());
    live->CreerObjets();
    if (!live->OuvrirOuCreerFichier(true)) {
        AState.SkipWithError("users file not made");
        return;
    }
    auto* base = static_cast<TBaseXiUtilisateursOV*>(live->GetBaseXiUTI());
    for (int64_t i = 0; i < nombre; ++i) {
        TypeLoginCrypte login;
        login.Affecter(QStringLiteral("banc%1").arg(i));
        uint32_t n = 0;
        DonnerServiceOV<IServiceUtilisateur>(base->ListeProxies())
            ->Creer(QStringLiteral("Utilisateur %1").arg(i), login, TypeGenreUtilisateur::GU_Standard, n);
    }
    if (live->EnregistrerSiModifiable() != TypeEnregistrementUtilisateurs::Enregistre) {
        AState.SkipWithError("users file not written");
        return;
    }
    double secondes = 0;
    int32_t tests = 0;
    for (auto _ : AState) {
        bool reussi = false;
        QElapsedTimer chrono;
        chrono.start();
        (void)ExecuterSurCopieUtilisateurs(*live, [&](TBaseXiUtilisateursOV& ACopie) {
            DefinirBaseUtilisateursEnTest(&ACopie);
            Possede<TTestSuite> suite = TTestServicesBaseUtilisateurs::Suite();
            TTestResult resultat;
            resultat.Run(*suite);
            DefinirBaseUtilisateursEnTest(nullptr);
            tests = resultat.RunCount();
            reussi = resultat.WasSuccessful();
        }, dossier.filePath(QStringLiteral("temp")));
        secondes = double(chrono.nsecsElapsed()) / 1e9;
        if (!reussi)
            AState.SkipWithError("a users-base test did not pass");
    }
    live->LibererObjets();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
    AState.counters["secondes_suite"] = secondes;
    AState.counters["par_test"] = tests > 0 ? secondes / tests : 0;
}

BENCHMARK(BM_TestsServicesBaseUtilisateurs)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}
