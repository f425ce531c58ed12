/*
 * Checks the life cycle of the application object: Execute handles the command line, initializes,
 * launches, runs the idle loop and finalizes, then answers an exit code. A recording subclass
 * notes the steps and can be told to stop early or to fail, while looping services count their
 * calls and end the loop through Terminer. The fixture swaps the process-wide start-up chain for
 * an empty one and puts the saved one back afterwards, so a test runs only the links it adds. The
 * last test stays outside the fixture because it needs the chain the program registers.
 */
#include "runtime/application/ApplicationSarvex.h"

#include "platform/rtl/Possede.h"
#include "runtime/application/ApplicationQt.h"
#include "runtime/application/ChaineDemarrage.h"
#include "runtime/application/OptionsLibrairies.h"
#include "runtime/testing/ApplicationEssai.h"
#include "runtime/traduction/Hachage.h"
#include "platform/rtl/Exception.h"
#include "platform/system/FichiersPrives.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace orv {
namespace {

// An application object whose steps are recorded and may be made to fail.
class TApplicationEssai : public TApplicationSarvex
{
public:
    // With 1 here, Execute stops after the command line: no Initialize, no loop and no Finalize.
    int32_t FReponseLigneDeCommande = 0;
    bool FEchecLancement = false;
    QStringList Etapes;

    int32_t TraiterLigneDeCommande() override
    {
        Etapes << "ligne";
        return FReponseLigneDeCommande;
    }
    void Initialize() override
    {
        // Recorded before the base call, so "init" is in the list even when the start-up chain
        // raises inside Initialize.
        Etapes << "init";
        TApplicationSarvex::Initialize();
    }
    // Does not call the base version: the launch is either an empty step or a failure.
    void LancerApplication() override
    {
        Etapes << "lancer";
        if (FEchecLancement)
            throw EInvalidOperation(QStringLiteral("lancement impossible"));
    }
    void Run() override
    {
        Etapes << "run";
        TApplicationSarvex::Run();
    }
    void Finalize() override
    {
        Etapes << "final";
        TApplicationSarvex::Finalize();
    }
};

// A service of the loop: calls the test's procedure on each invocation and keeps the loop going
// by posting an empty event, so that the next idle moment comes without waiting.
class TServiceBoucle : public TServiceSarvex
{
public:
    explicit TServiceBoucle(std::function<void(int)> AProc) : TServiceSarvex("Boucle", nullptr), FProc(std::move(AProc)) {}
    int Appels = 0;

protected:
    IPtr<IErreur> ExecuterService() override
    {
        // Counted before FProc runs, so the procedure sees 1 on the first call and tests can end
        // the loop at a chosen pass.
        ++Appels;
        // Posted before FProc, which may throw: the loop still has an event to wake for after a
        // failing call.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
        FProc(Appels);
        return {};
    }

private:
    std::function<void(int)> FProc;
};

// Gives each test an empty start-up chain, a guard timer against endless loops, and a handler that
// collects the exceptions reported to the application.
class ApplicationSarvex : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The chain must be saved before the next line empties it. Remplacer also clears the
        // "already run" mark, so Initialize runs the links of this test even if an earlier test
        // ran its own.
        FChaine = TChaineDemarrage::Courante();
        TChaineDemarrage::Remplacer({});
        // A loop that does not end by itself would be a failure: end it instead of hanging.
        FGarde.setSingleShot(true);
        FGarde.setInterval(20000);
        // The timeout only asks the application to end; the flag it sets is what makes TearDown
        // report the failure, since the test body itself may still pass.
        QObject::connect(&FGarde, &QTimer::timeout, [this] {
            FGardeDeclenchee = true;
            if (FApp)
                FApp->Terminer();
        });
        FGarde.start();
    }
    void TearDown() override
    {
        FGarde.stop();
        EXPECT_FALSE(FGardeDeclenchee);
        TChaineDemarrage::Remplacer(FChaine);
        TServicesApplication::FinaliserClasse();
        // An application registered by a test, or an Initialize without its Finalize, must not
        // outlive the test: nor the handler of assertions that Initialize installs.
        TApplicationSarvex::LibererInstance();
        ReinitialiserOptionsLibrairies();
    }
    TApplicationEssai& Creer()
    {
        // Qualified because this method has the same name and would hide the free function. A
        // second call in one test replaces the previous application, and FApp follows it.
        FApplication = orv::Creer<TApplicationEssai>();
        FApp = FApplication.get();
        // Keeps only the message text, in order of arrival, so tests can compare the whole list.
        FApp->SetOnException([this](TObject*, std::exception_ptr e) { Exceptions << TApplicationSarvex::MessageException(e); });
        return *FApplication;
    }

    Possede<TApplicationEssai> FApplication;
    TApplicationSarvex* FApp = nullptr;
    QStringList Exceptions;
    test::TFauxDialogues FDialogues;

private:
    TChaineDemarrage::TProcedure FChaine;
    QTimer FGarde;
    bool FGardeDeclenchee = false;
};

// The answer 1 means "nothing more to do", not an exit code: Execute still answers 0.
TEST_F(ApplicationSarvex, UneLigneDeCommandeCompleteNInitialiseNiNeFinalise)
{
    TApplicationEssai& app = Creer();
    app.FReponseLigneDeCommande = 1;
    EXPECT_EQ(app.Execute(), 0);
    EXPECT_EQ(app.Etapes, QStringList{"ligne"});
    EXPECT_EQ(app.CompteurInitialisations(), 0);
}

// What unattended test runs add to the exit code: the sum, stopped at the 255 an exit status
// holds (256 failures must not read as a success).
TEST_F(ApplicationSarvex, LesAjoutsAuCodeDeSortieSArretentA255)
{
    struct TCas
    {
        std::vector<int32_t> Ajouts;
        int32_t Code;
    };
    // Sums are capped: 200 + 55 is exactly 255, and 200 + 56 would be 256, which also gives 255. A
    // negative addition is ignored: 4 then -3 leaves 4, not 1.
    const TCas cas[] = {{{3 + 2}, 5}, {{300}, 255}, {{200, 55}, 255}, {{200, 56}, 255}, {{256}, 255},
                        {{4, -3}, 4}, {{}, 0}, {{0}, 0}};
    for (const TCas& c : cas) {
        TApplicationEssai& app = Creer();
        // Stops Execute after the command line, so no loop runs and the code comes from the
        // additions alone.
        app.FReponseLigneDeCommande = 1;
        for (const int32_t a : c.Ajouts)
            app.AjouterCodeSortie(a);
        EXPECT_EQ(app.CodeSortie(), c.Code);
        EXPECT_EQ(app.Execute(), c.Code);
    }
}

TEST_F(ApplicationSarvex, LeCycleCompletEnchaineLesEtapesEtLesServicesDuRepos)
{
    TApplicationEssai& app = Creer();
    QStringList journal;
    // Terminer is called during the third idle pass, and the fourth call is the final one made
    // after the loop. Hence "defaut4" as the last entry, with no idle service after it.
    TServiceBoucle defaut([&](int n) {
        journal << QStringLiteral("defaut%1").arg(n);
        if (n == 3)
            FApp->Terminer();
    });
    TServiceBoucle repos([&](int n) { journal << QStringLiteral("repos%1").arg(n); });
    TServicesApplication::Ajouter(&defaut, TypeGenreServiceApplication::S_Defaut, TypePriorite::PS_1, true);
    TServicesApplication::Ajouter(&repos, TypeGenreServiceApplication::S_OnIdle, TypePriorite::PS_1, true);
    int menus = 0;
    struct TMenus
    {
        int* N;
        void MettreAJour(TObject*, bool&) { ++*N; }
    } menusProc{&menus};
    app.FOnIdleProc = TIdleEvent::De<&TMenus::MettreAJour>(&menusProc);

    EXPECT_EQ(app.Execute(), 0);
    EXPECT_EQ(app.Etapes, (QStringList{"ligne", "init", "lancer", "run", "final"}));
    // Back to zero: the Initialize made by Execute was matched by its Finalize.
    EXPECT_EQ(app.CompteurInitialisations(), 0);
    // Each idle moment: the default services, then the idle handler; after the loop the default
    // services once more, then every service is stopped.
    EXPECT_EQ(journal.mid(0, 4), (QStringList{"defaut1", "repos1", "defaut2", "repos2"}));
    EXPECT_EQ(journal.last(), QStringLiteral("defaut4"));
    // A lower bound only: the test fixes the first two idle passes and leaves open whether the
    // handler also runs in the one that ends the loop.
    EXPECT_GE(menus, 2);
    EXPECT_FALSE(defaut.GetServiceActif());
    EXPECT_FALSE(repos.GetServiceActif());
}

TEST_F(ApplicationSarvex, LaFichePrincipaleEstMontreeEtLesFichesLibereesALaFin)
{
    TApplicationEssai& app = Creer();
    QWidget* principale = app.CreateForm<QWidget>();
    // QPointer turns null when the widget is deleted, which lets the test see the deletion without
    // touching a dead pointer.
    QPointer<QWidget> garde(principale);
    app.SetFichePrincipale(principale, true);
    bool visibleDansLaBoucle = false;
    TServiceBoucle defaut([&](int) {
        // The final pass after the loop runs this again, so the form must still exist then, and
        // the value checked is that of the last call.
        visibleDansLaBoucle = principale->isVisible();
        FApp->Terminer();
    });
    TServicesApplication::Ajouter(&defaut, TypeGenreServiceApplication::S_Defaut, TypePriorite::PS_1, true);
    EXPECT_EQ(app.Execute(), 0);
    EXPECT_TRUE(visibleDansLaBoucle);
    EXPECT_TRUE(garde.isNull()); // forms belong to the application object and go with Finalize
}

TEST_F(ApplicationSarvex, SansIdleActifNiLeMenuNiLesServicesDuReposNeTournent)
{
    TApplicationEssai& app = Creer();
    // Switches off the idle part only. Default services still run: three passes in the loop plus
    // the final one make the 4 calls expected below.
    app.FOnIdleActif = false;
    TServiceBoucle defaut([&](int n) {
        if (n == 3)
            FApp->Terminer();
    });
    TServiceBoucle repos([](int) {});
    TServicesApplication::Ajouter(&defaut, TypeGenreServiceApplication::S_Defaut, TypePriorite::PS_1, true);
    TServicesApplication::Ajouter(&repos, TypeGenreServiceApplication::S_OnIdle, TypePriorite::PS_1, true);
    app.Execute();
    EXPECT_EQ(repos.Appels, 0);
    EXPECT_EQ(defaut.Appels, 4);
}

// Counts before it throws, so a second triggering would show in Appels even though no call ends
// normally.
struct TAbonneRun
{
    int Appels = 0;
    void SurRun(TObject*)
    {
        ++Appels;
        throw EInvalidOperation(QStringLiteral("run en échec"));
    }
};

TEST_F(ApplicationSarvex, LEvenementRunEstDeclencheUneFoisMemeSIlLeve)
{
    TApplicationEssai& app = Creer();
    TAbonneRun abonne;
    app.OnRun().Add(TNotifyEvent::De<&TAbonneRun::SurRun>(&abonne));
    // Five passes leave the loop several occasions to trigger the event again after its failure;
    // the count must stay at 1.
    TServiceBoucle defaut([&](int n) {
        if (n == 5)
            FApp->Terminer();
    });
    TServicesApplication::Ajouter(&defaut, TypeGenreServiceApplication::S_Defaut, TypePriorite::PS_1, true);
    EXPECT_EQ(app.Execute(), 0);
    EXPECT_EQ(abonne.Appels, 1);
    EXPECT_EQ(Exceptions, QStringList{"run en échec"});
}

TEST_F(ApplicationSarvex, UneErreurDUnServiceVaAuGestionnaireEtLaBoucleContinue)
{
    TApplicationEssai& app = Creer();
    // Calls 1 and 2 throw, call 3 ends the loop and call 4 is the final pass. This gives two
    // collected messages and four calls: a failing service is neither dropped nor stopped.
    TServiceBoucle defaut([&](int n) {
        if (n == 3)
            FApp->Terminer();
        if (n < 3)
            throw EConvertError(QStringLiteral("service %1").arg(n));
    });
    TServicesApplication::Ajouter(&defaut, TypeGenreServiceApplication::S_Defaut, TypePriorite::PS_1, true);
    EXPECT_EQ(app.Execute(), 0);
    EXPECT_EQ(Exceptions, (QStringList{"service 1", "service 2"}));
    EXPECT_EQ(defaut.Appels, 4);
}

TEST_F(ApplicationSarvex, UnDemarrageEnEchecFinaliseEtRendUnCodeNonNul)
{
    TApplicationEssai& app = Creer();
    app.FEchecLancement = true;
    // Never calls Terminer: after a failed launch the loop has to end by itself, otherwise the
    // guard timer fires and the test fails.
    TServiceBoucle defaut([](int) {});
    TServicesApplication::Ajouter(&defaut, TypeGenreServiceApplication::S_Defaut, TypePriorite::PS_1, true);
    EXPECT_EQ(app.Execute(), 1);
    EXPECT_EQ(app.Etapes, (QStringList{"ligne", "init", "lancer", "run", "final"}));
    // An ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(FDialogues.Messages.size(), 1);
    EXPECT_EQ(FDialogues.Messages[0].Message, QStringLiteral("lancement impossible"));
    // The loop made its single pass and the default services their final one.
    EXPECT_EQ(defaut.Appels, 2);
}

TEST_F(ApplicationSarvex, LaChaineDeDemarrageSExecuteDansLOrdreEtSArreteAuPremierEchec)
{
    QStringList ordre;
    TChaineDemarrage::Ajouter([&] { ordre << "langue"; });
    // The second link throws, so the third must not run. The first has already run and is not
    // undone.
    TChaineDemarrage::Ajouter([&] {
        ordre << "crypto";
        throw Exception(QStringLiteral("fournisseur absent"));
    });
    TChaineDemarrage::Ajouter([&] { ordre << "jamais"; });
    TApplicationEssai& app = Creer();
    EXPECT_EQ(app.Execute(), 1);
    EXPECT_EQ(ordre, (QStringList{"langue", "crypto"}));
    // The chain runs inside Initialize, so its failure skips "lancer", whereas "run" and "final"
    // still take place.
    EXPECT_EQ(app.Etapes, (QStringList{"ligne", "init", "run", "final"}));
    ASSERT_EQ(FDialogues.Messages.size(), 1);
    EXPECT_EQ(FDialogues.Messages[0].Message, QStringLiteral("fournisseur absent"));
}

// Initialize and Finalize count their calls: only the outermost Finalize announces the closing.
// With two Initialize, the first Finalize leaves fermetures at 0 and the second brings it to 1.
TEST_F(ApplicationSarvex, InitialiserEtFinaliserSImbriquent)
{
    TApplicationEssai& app = Creer();
    int fermetures = 0;
    struct TAbonne
    {
        int* N;
        void Sur() { ++*N; }
    } abonne{&fermetures};
    app.MulticastEventsManager().Event<TNotifFermetureApplication>().Add(
        TNotifFermetureApplication::De<&TAbonne::Sur>(&abonne));
    // Counts runs of the chain: the nested Initialize and the later one, made after a complete
    // Finalize, must both leave it at 1.
    int chaine = 0;
    TChaineDemarrage::Ajouter([&] { ++chaine; });
    app.Initialize();
    app.Initialize();
    EXPECT_EQ(chaine, 1);
    app.Finalize();
    EXPECT_EQ(fermetures, 0);
    app.Finalize();
    EXPECT_EQ(fermetures, 1);
    EXPECT_EQ(app.CompteurInitialisations(), 0);
    // The start-up checks ran once for the process.
    app.Initialize();
    app.Finalize();
    EXPECT_EQ(chaine, 1);
}

TEST_F(ApplicationSarvex, LesDossiersUtilisateurSuiventLEnvironnement)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    TApplicationEssai& app = Creer();
    // Read before the first change, since the environment belongs to the whole process and later
    // tests would see the altered values.
    const QByteArray appData = qgetenv("APPDATA"), temp = qgetenv("TEMP");

    qputenv("APPDATA", dossier.path().toUtf8());
    const QString attendu = dossier.path() + "/Sarvex/" + app.Nom() + "-0-TApplicationSarvex/";
    EXPECT_EQ(app.RepertoireUserApplicationData(), attendu);
    // Asking for the path also creates the folder.
    EXPECT_TRUE(QDir(attendu).exists());

    // Without TEMP, the user's own runtime folder (the system's temporary folder is shared by
    // every user), never the root; the folder is closed to other users.
    qunsetenv("TEMP");
    const QString t = app.RepertoireUserTemp();
    EXPECT_TRUE(t.startsWith(DossierExecutionUtilisateur() + "/Sarvex/")) << t.toStdString();
    EXPECT_TRUE(t.endsWith('/'));
    EXPECT_TRUE(EstDossierPrive(t));

    // A TEMP shared with others, where someone put a link in place of "Sarvex": not followed.
    QTemporaryDir partage, autre;
    ASSERT_TRUE(QFile::link(autre.path(), partage.filePath("Sarvex")));
    qputenv("TEMP", partage.path().toUtf8());
    const QString t2 = app.RepertoireUserTemp();
    EXPECT_TRUE(t2.startsWith(DossierExecutionUtilisateur() + "/Sarvex/")) << t2.toStdString();
    EXPECT_TRUE(QDir(autre.path()).isEmpty()) << "nothing created through the link";
    qunsetenv("TEMP");

    // Without APPDATA the answer falls back to the folder of the executable, again with a closing
    // slash.
    qunsetenv("APPDATA");
    EXPECT_EQ(app.RepertoireUserApplicationData(), QCoreApplication::applicationDirPath() + '/');

    qputenv("APPDATA", appData);
    // TEMP is written back only if it was set at the start; otherwise it stays unset, as the test
    // left it.
    if (!temp.isNull())
        qputenv("TEMP", temp);
    // This folder lies outside the QTemporaryDir objects, which delete their own, so it is removed
    // by hand.
    QDir(t).removeRecursively();
}

TEST_F(ApplicationSarvex, UneExceptionDUnEvenementVaAuGestionnaireDeLApplication)
{
    // Registration accepts one object at a time, so the place is emptied first.
    TApplicationSarvex::LibererInstance();
    Possede<TApplicationEssai> possession = orv::Creer<TApplicationEssai>();
    // Kept because Enregistrer takes the ownership; the raw pointer is good until LibererInstance
    // at the end.
    TApplicationEssai* app = possession.get();
    ASSERT_TRUE(TApplicationSarvex::Enregistrer(std::move(possession)));
    QStringList vues;
    app->SetOnException([&](TObject* s, std::exception_ptr e) {
        EXPECT_EQ(s, app);
        vues << TApplicationSarvex::MessageException(e);
    });
    // A procedure that raises gives false after its exception went to the handler; one that ends
    // normally gives its own result.
    EXPECT_FALSE(TApplicationQt::LivrerProtege([]() -> bool { throw EConvertError(QStringLiteral("clic")); }));
    EXPECT_TRUE(TApplicationQt::LivrerProtege([] { return true; }));
    EXPECT_EQ(vues, QStringList{"clic"});
    TApplicationSarvex::LibererInstance();
}

TEST_F(ApplicationSarvex, LePremierObjetEnregistreResteEnregistre)
{
    TApplicationSarvex::LibererInstance();
    // With nothing registered, DonnerApplicationSarvex raises, while ApplicationSarvexEnregistree,
    // used at the end, answers null.
    EXPECT_THROW(DonnerApplicationSarvex(), Exception);
    Possede<TApplicationEssai> premierPossede = orv::Creer<TApplicationEssai>();
    TApplicationEssai* premier = premierPossede.get();
    EXPECT_TRUE(TApplicationSarvex::Enregistrer(std::move(premierPossede)));
    // A refused one goes with its argument (the address sanitizer checks it is freed once).
    EXPECT_FALSE(TApplicationSarvex::Enregistrer(orv::Creer<TApplicationEssai>()));
    EXPECT_EQ(DonnerApplicationSarvex(), premier);
    TApplicationSarvex::LibererInstance();
    EXPECT_EQ(ApplicationSarvexEnregistree(), nullptr);
}

} // namespace
} // namespace orv

namespace orv {
namespace {

// Uses plain TEST, since the fixture would empty the chain under test. The singleton is released
// first, so finding it initialized afterwards proves that a registered link did it. Executer runs
// the chain whatever the "already run" mark says.
TEST(ChaineDemarrageModule, LesVerificationsDeLaTraductionSontEnregistrees)
{
    TSingletonCryptographieMS::FinaliserClasse();
    ASSERT_FALSE(TSingletonCryptographieMS::EstInitialise());
    EXPECT_NO_THROW(TChaineDemarrage::Executer());
    EXPECT_TRUE(TSingletonCryptographieMS::EstInitialise());
}

} // namespace
} // namespace orv
