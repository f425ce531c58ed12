/*
 * Exercises the command line reader, the service operations the application object runs from it,
 * and the slots that limit how many instances run. Each fixture replaces process-wide state
 * (argument list, start-up chain, service platform, lock folder) and restores it in its TearDown
 * or in a destructor, so tests do not depend on their order. The service tests set arguments,
 * execute an application object and compare its exit code, its recorded messages and the calls the
 * platform received. The instance tests work with real lock files and local sockets in temporary
 * folders.
 */
#include "platform/rtl/Possede.h"
#include "runtime/application/ApplicationCommuneSarvex.h"
#include "runtime/application/ChaineDemarrage.h"
#include "runtime/application/CmdLine.h"
#include "runtime/application/InstanceUnique.h"
#include "runtime/testing/ApplicationEssai.h"
#include "runtime/application/ServiceNT.h"
#include "core/objet/DictionnaireExtensions.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>

namespace orv {
namespace {

// Tests of this fixture give only the parameters; "/opt/prog" is put in front as parameter 0,
// because counting starts after the executable. The empty list given at the end brings back the
// real arguments of the test program.
class CmdLine : public ::testing::Test
{
protected:
    void TearDown() override { TCmdLine::DefinirArguments({}); }
    static void Arguments(const QStringList& AParametres) { TCmdLine::DefinirArguments(QStringList{"/opt/prog"} + AParametres); }
};

TEST_F(CmdLine, LeSeparateurLaisseLaSuiteAuxOutils)
{
    Arguments({"a", "b", "--", "c", "d"});
    EXPECT_EQ(TCmdLine::ParamCount(), 2);
    EXPECT_EQ(TCmdLine::ParamStr(0), QStringLiteral("/opt/prog"));
    EXPECT_EQ(TCmdLine::ParamStr(2), QStringLiteral("b"));
    // The list still holds "--" at index 3, but ParamCount is 2, so the bound hides both the
    // separator and what follows it.
    EXPECT_EQ(TCmdLine::ParamStr(3), QString());
    EXPECT_EQ(TCmdLine::ParamsDbg(), (QStringList{"c", "d"}));

    Arguments({"a"});
    EXPECT_EQ(TCmdLine::ParamCount(), 1);
    EXPECT_TRUE(TCmdLine::ParamsDbg().isEmpty());
}

TEST_F(CmdLine, LesCommutateursSeComparentExactement)
{
    struct TCas
    {
        QStringList Parametres;
        bool Trouve;
        QString Valeur;
    };
    // The rows cover both prefixes, a difference of letter case, a doubled dash, a switch without
    // a value and a switch behind the separator. "--Identifiant" is no separator, since only a
    // parameter equal to "--" is one, and it matches neither "-Identifiant" nor "/Identifiant".
    const TCas cas[] = {
        {{"-Identifiant", "X"}, true, "X"},
        {{"/Identifiant", "Y"}, true, "Y"},
        {{"-identifiant", "X"}, false, ""},
        {{"--Identifiant", "X"}, false, ""},
        {{"-Identifiant"}, true, ""},
        {{"--", "-Identifiant", "X"}, false, ""},
    };
    for (const TCas& c : cas) {
        Arguments(c.Parametres);
        // The preset text shows that a failed search leaves the caller's variable alone, whereas a
        // switch found without a value empties it.
        QString v = QStringLiteral("inchangé");
        EXPECT_EQ(TCmdLine::ValeurParam("Identifiant", v), c.Trouve) << c.Parametres.join(' ').toStdString();
        EXPECT_EQ(v, c.Trouve ? c.Valeur : QStringLiteral("inchangé"));
    }
}

TEST_F(CmdLine, LeCommutateurSvcDitQueLeProgrammeTourneCommeService)
{
    struct TCas
    {
        QStringList Arguments;
        bool Lance;
    };
    // Unlike the switches of TCmdLine, this one is accepted in upper case too; the prefix stays
    // compulsory and "-svcx" shows that the whole word must match.
    const TCas cas[] = {
        {{"/opt/prog", "-svc"}, true},
        {{"/opt/prog", "/SVC"}, true},
        {{"/opt/prog", "svc"}, false},
        {{"/opt/prog", "-svcx"}, false},
        {{"-svc"}, false}, // the executable itself is not a switch
    };
    for (const TCas& c : cas)
        EXPECT_EQ(TServiceNTSarvex(c.Arguments).EstLance(), c.Lance) << c.Arguments.join(' ').toStdString();
}

// A service manager that records what it is asked.
class TFaussePlateforme : public IPlateformeServices
{
public:
    TFaussePlateforme() { TServiceControlManager::DefinirPlateforme(this); }
    ~TFaussePlateforme() override { TServiceControlManager::DefinirPlateforme(nullptr); }

    QList<TypeServiceInstalle> Services;
    QStringList Installes, Supprimes;
    QString LigneInstallee;

    bool ServicesDisponibles() override { return true; }
    bool Installer(const TServiceNTSarvex& AService) override
    {
        Installes << AService.FIdentifiant;
        LigneInstallee = AService.FParametresLigneDeCommande;
        return true;
    }
    bool Desinstaller(const QString& ANom) override
    {
        Supprimes << ANom;
        return true;
    }
    // Only "svc2" is reported as running, and it stays so even after Stopper has answered true;
    // the deletion test relies on this to get a different sentence for that service.
    uint32_t Etat(const QString& ANom) override { return ANom == "svc2" ? SERVICE_RUNNING : SERVICE_INCONNU; }
    bool Stopper(const QString&) override { return true; }
    QList<TypeServiceInstalle> Lister() override { return Services; }
    void Attendre(int32_t) override {}
};

// Runs whole application objects with recorded dialogs. The start-up chain is emptied for the
// test, so that checks added by other units in the test program cannot stop Initialize, and the
// kept one is put back afterwards.
class ApplicationCommune : public CmdLine
{
protected:
    void SetUp() override
    {
        FChaine = TChaineDemarrage::Courante();
        TChaineDemarrage::Remplacer({});
    }
    void TearDown() override
    {
        // This override replaces the base one, so the argument list would leak into the next test
        // without the explicit call.
        CmdLine::TearDown();
        TServiceNTSarvex::Instance().Vider();
        TChaineDemarrage::Remplacer(FChaine);
        TApplicationCommuneSarvex::DefinirFabriqueModeCommit({});
    }
    TChaineDemarrage::TProcedure FChaine;
    int32_t Executer()
    {
        Possede<TApplicationCommuneSarvex> app(Creer<TApplicationCommuneSarvex>());
        const int32_t code = app->Execute();
        // Whatever the exit code, Execute must leave initialisations and finalisations balanced; a
        // refused operation that returned early without finalising would show up here.
        EXPECT_EQ(app->CompteurInitialisations(), 0);
        return code;
    }
    test::TFauxDialogues FDialogues;
};

TEST_F(ApplicationCommune, SansPlateformeDeServicesLInstallationEstRefuseePoliment)
{
    // No TFaussePlateforme is declared here, so complete and valid parameters still end with code
    // 1 and a single message.
    Arguments({"-InstallerServiceNT", "-Identifiant", "OV", "-Titre", "T", "-Descriptif", "D", "-NomApplication", "Orvanel"});
    EXPECT_EQ(Executer(), 1);
    ASSERT_EQ(FDialogues.Messages.size(), 1);
    EXPECT_EQ(FDialogues.Messages[0].Message, QStringLiteral("Veuillez renouveler l'opération plus tard."));
}

TEST_F(ApplicationCommune, InstallationAvecUnParametreSupplementaire)
{
    TFaussePlateforme plateforme;
    // "P" follows the value of -Descriptif and belongs to no switch, so it goes to the service's
    // own command line, quoted and preceded by a space.
    Arguments({"-InstallerServiceNT", "-Identifiant", "OV", "-Titre", "T", "-Descriptif", "D", "P", "-NomApplication", "Orvanel"});
    EXPECT_EQ(Executer(), 0);
    EXPECT_EQ(plateforme.Installes, QStringList{"OV"});
    EXPECT_EQ(plateforme.LigneInstallee, QStringLiteral(" \"P\""));
    ASSERT_EQ(FDialogues.Messages.size(), 1);
    EXPECT_EQ(FDialogues.Messages[0].Message,
              QStringLiteral("Au prochain démarrage de l'ordinateur Orvanel sera exécuté comme un service Windows."));
}

TEST_F(ApplicationCommune, LaSuppressionPasseAvantLInstallation)
{
    TFaussePlateforme plateforme;
    // Both operations are requested, with the installation written first, yet only the deletion is
    // carried out: precedence does not follow the order of the arguments.
    Arguments({"-InstallerServiceNT", "-DesinstallerServiceNT", "-Identifiant", "OV", "-NomApplication", "Orvanel"});
    EXPECT_EQ(Executer(), 0);
    EXPECT_TRUE(plateforme.Installes.isEmpty());
    EXPECT_EQ(plateforme.Supprimes, QStringList{"OV"});
}

TEST_F(ApplicationCommune, UnParametreManquantEstNommeEtArreteLeProgramme)
{
    TFaussePlateforme plateforme;
    // The missing name is detected before the platform is called, hence the empty list of
    // deletions beside the exit code 1.
    Arguments({"/DesinstallerServiceNT", "-Identifiant", "OV"});
    EXPECT_EQ(Executer(), 1);
    EXPECT_TRUE(plateforme.Supprimes.isEmpty());
    ASSERT_EQ(FDialogues.Messages.size(), 1);
    EXPECT_EQ(FDialogues.Messages[0].Message, QStringLiteral("Paramètre \"NomApplication\" manquant"));
    EXPECT_EQ(FDialogues.Messages[0].Type, TOzMMsgDlgType::MDTAlerte);
}

TEST_F(ApplicationCommune, LaSuppressionDesServicesDuFabricantRendCompteDeChacun)
{
    TFaussePlateforme plateforme;
    // With the criterion "X", svc1 and svc2 are kept. svc3 fails because its title ends in a
    // lower-case "x", and the last one because its title does not begin with "Sarvex".
    plateforme.Services = {{"svc1", "Sarvex - Serveur X", "\"/opt/prog\" -svc"},
                           {"svc2", "Sarvex - Relais X", "/opt/autre -svc"},
                           {"svc3", "Sarvex - Serveur x", "/opt/prog"},
                           {"tiers", "Autre - Serveur X", "/opt/prog"}};
    Arguments({"-DesinstallerServicesNTSarvex", "-Critere", "X"});
    EXPECT_EQ(Executer(), 0);
    EXPECT_EQ(plateforme.Supprimes, (QStringList{"svc1", "svc2"}));
    ASSERT_EQ(FDialogues.Messages.size(), 1);
    EXPECT_EQ(FDialogues.Messages[0].Message,
              QStringLiteral("Le service Sarvex - Serveur X a été supprimé, il n'est plus enregistré comme service "
                             "Windows ...\nLe service Sarvex - Relais X est lancé ..."));

    QStringList idents, titres;
    // The executable filter ignores letter case, quotes and arguments: "/OPT/PROG" finds svc1
    // through "\"/opt/prog\" -svc", while svc2 runs another program and svc3 still fails on its
    // title.
    EXPECT_TRUE(TServiceControlManager::ChercherServicesSarvex(idents, titres, "X", "/OPT/PROG"));
    EXPECT_EQ(idents, QStringList{"svc1"});
}

TEST_F(ApplicationCommune, UneErreurDeVerificationEstMontreeEnEntier)
{
    Possede<TApplicationCommuneSarvex> app(Creer<TApplicationCommuneSarvex>());
    IPtr<IErreur> parent;
    // The detail error is added under a parent created by the call itself, since the pointer
    // starts null; the trace must then show the parent's message first and the detail below it.
    IPtr<IErreur>(CreerPartage<TErreur>(QStringLiteral("index 3 corrompu")))->AjouterDansErreur(parent, "Vérification en échec");
    DonnerGestionnaireEvenementsServices()->Event<TErreurVerificationEvent>().Invoquer(parent.get());
    EXPECT_EQ(FDialogues.Traces, (QStringList{QString(), "Erreur Base de données", "<afficher>",
                                              "Vérification en échec\n\nDétail :\nindex 3 corrompu\n", "<fin>",
                                              "<masquer>"}));
    app.reset();
    // Unsubscribed with the object.
    DonnerGestionnaireEvenementsServices()->Event<TErreurVerificationEvent>().Invoquer(parent.get());
    // Six entries were recorded by the first event, so an unchanged size proves that the second
    // one reached no handler of the destroyed object.
    EXPECT_EQ(FDialogues.Traces.size(), 6);
}

TEST_F(ApplicationCommune, LeModeCommitEstEnregistreAuLancementSeulementSIlManque)
{
    int creations = 0;
    // The factory counts its calls; the object it returns need not be a real commit mode, because
    // the test only looks at whether something is registered under the identifier.
    TApplicationCommuneSarvex::DefinirFabriqueModeCommit([&] {
        ++creations;
        return IPtr<IInterface>(CreerPartage<TErreur>(QStringLiteral("mode")));
    });
    Possede<TApplicationCommuneSarvex> app(Creer<TApplicationCommuneSarvex>());
    app->LancerApplication();
    EXPECT_TRUE(TSingletonDictionnaireExtensions::GetExtension(IModeCommit::IID));
    // The second launch finds the extension registered and must not call the factory again, so the
    // counter stays at 1.
    app->LancerApplication();
    EXPECT_EQ(creations, 1);
    // The registration ends with the Finalize that matches this Initialize, not with the launch.
    app->Initialize();
    app->Finalize();
    EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IModeCommit::IID));
}

TEST_F(ApplicationCommune, SansOperationLeDemarrageContinue)
{
    Arguments({"base.orv"});
    Possede<TApplicationCommuneSarvex> app(Creer<TApplicationCommuneSarvex>());
    // Zero means that no operation was asked for: "base.orv" is a plain parameter and start-up
    // goes on.
    EXPECT_EQ(app->TraiterLigneDeCommande(), 0);
}

// The folder of the instance locks is process-wide: each test gives its own and puts the
// default back, and no slot of one test is left held for the next.
class InstanceUnique : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        DefinirRepertoireInstances(FDossier.path());
    }
    void TearDown() override
    {
        // Held slots are found by name whatever the folder, so they are released before the folder
        // changes; this also closes the lock files before FDossier deletes its directory.
        LibererInstancesUniques();
        DefinirRepertoireInstances(QString());
    }
    QTemporaryDir FDossier;
};

TEST_F(InstanceUnique, LeNombreDInstancesPermisEstRespecte)
{
    // The process number keeps the name distinct between test programs running at the same time.
    const QString nom = QStringLiteral("Essai%1").arg(QCoreApplication::applicationPid());
    // Two instances already run: they hold the first two slots.
    EXPECT_FALSE(TesterInstanceUnique(nom, QString()));
    EXPECT_FALSE(TesterInstanceUnique(nom + "2", QString()));

    Possede<TApplicationCommuneSarvex> app(Creer<TApplicationCommuneSarvex>());
    // A limit of 3 uses the slots nom, nom + "2" and one more. The first two are held, so this
    // call takes the last one, and the next call with the same limit finds nothing left.
    EXPECT_NO_THROW(app->VerifierInstanceUnique(true, nom, 3, QString()));
    // The holders are named as their lock files record them: this process, here.
    const QString ici = QStringLiteral("le processus %1 (%2) sur le poste « %3 »")
                            .arg(QCoreApplication::applicationPid())
                            .arg(QCoreApplication::applicationName(), QSysInfo::machineHostName());
    try {
        app->VerifierInstanceUnique(true, nom, 3, QString());
        ADD_FAILURE() << "a fourth instance was accepted";
    } catch (const Exception& e) {
        // The message has %1 three times, once for each holder; a single arg call fills them all,
        // as this process holds the three slots.
        EXPECT_EQ(e.Message(), QStringLiteral("Cette application ne peut être lancée que 3 fois sur ce poste. "
                                              "Elle est déjà ouverte par %1 ; %1 ; %1.")
                                   .arg(ici));
    }
    try {
        // With a limit of 1 only the first slot counts, so the wording becomes singular and one
        // holder is named.
        app->VerifierInstanceUnique(true, nom, 1, QString());
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cette application ne peut être lancée qu'une seule fois sur ce poste. "
                                              "Elle est déjà ouverte par %1.")
                                   .arg(ici));
    }
    LibererInstancesUniques();
    EXPECT_FALSE(TesterInstanceUnique(nom, QString()));
}

// A lock another machine holds (a home folder shared between posts), or one that cannot be read:
// the refusal names its process, application and post, or says that the lock names nobody.
TEST_F(InstanceUnique, LeRefusNommeLeDetenteurDuVerrou)
{
    const QString nom = QStringLiteral("Voisin%1").arg(QCoreApplication::applicationPid());
    QFile verrou(FDossier.filePath("Sarvex-" + nom + ".lock"));
    ASSERT_TRUE(verrou.open(QIODevice::WriteOnly));
    // A QLockFile holds the process number, the application name and the machine name on
    // successive lines. The foreign machine name matters: the lock cannot be dismissed as stale by
    // looking for process 4242 here.
    verrou.write("4242\norvanel\nsalle-b12\n");
    verrou.close();
    Possede<TApplicationCommuneSarvex> app(Creer<TApplicationCommuneSarvex>());
    try {
        app->VerifierInstanceUnique(true, nom, 1, QString());
        ADD_FAILURE() << "the lock of another post was taken";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cette application ne peut être lancée qu'une seule fois sur ce poste. "
                                              "Elle est déjà ouverte par le processus 4242 (orvanel) sur le poste "
                                              "« salle-b12 »."));
    }
    // Without a lock file there is no holder, and the answer is the empty text rather than the
    // sentence for an unreadable lock.
    EXPECT_EQ(DetenteurInstance(QStringLiteral("Libre%1").arg(QCoreApplication::applicationPid())), QString());
}

TEST_F(InstanceUnique, UnSecondDemarrageDemandeALInstanceEnPlaceDeSeMontrer)
{
    const QString nom = QStringLiteral("Autre%1").arg(QCoreApplication::applicationPid());
    // The running instance, as another process would hold it: the lock and the local server.
    QLockFile verrou(FDossier.filePath("Sarvex-" + nom + ".lock"));
    // Taking the lock directly bypasses the table of slots held by this process, so the call below
    // has to go through the file and then the socket, as a second process would.
    ASSERT_TRUE(verrou.tryLock(0));
    QLocalServer serveur;
    ASSERT_TRUE(serveur.listen(FDossier.filePath("Sarvex-" + nom + ".socket")));

    EXPECT_TRUE(TesterInstanceUnique(nom, QString()));
    // The attempt has already connected and closed its end; the pending connection is the proof
    // that the running instance was called.
    EXPECT_TRUE(serveur.waitForNewConnection(1000));
}

// Sets an environment variable for the life of a test and puts back what it was, even when
// an assertion ends the test early.
class TVariableEnvironnementEssai
{
public:
    TVariableEnvironnementEssai(const char* ANom, const QByteArray& AValeur)
        : FNom(ANom), FAvant(qgetenv(ANom)), FAvaitValeur(qEnvironmentVariableIsSet(ANom))
    {
        qputenv(FNom, AValeur);
    }
    ~TVariableEnvironnementEssai()
    {
        if (FAvaitValeur)
            qputenv(FNom, FAvant);
        else
            qunsetenv(FNom);
    }
    // A copy would restore the variable a second time when destroyed, possibly over a later value.
    TVariableEnvironnementEssai(const TVariableEnvironnementEssai&) = delete;
    TVariableEnvironnementEssai& operator=(const TVariableEnvironnementEssai&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the test passes a literal.
    const char* FNom;
    QByteArray FAvant;
    bool FAvaitValeur;
};

TEST_F(InstanceUnique, UnVerrouPlanteDansLeDossierTemporaireNEmpechePasDeDemarrer)
{
    // Another user's lock and server, planted under the names an instance would have in the
    // shared temporary folder, are none of ours: slots live in the user's runtime folder.
    QTemporaryDir execution;
    ASSERT_TRUE(execution.isValid());
    // Declared after the folder, so it is destroyed first and the variable no longer names the
    // folder when that is deleted.
    TVariableEnvironnementEssai runtime("XDG_RUNTIME_DIR", QFile::encodeName(execution.path()));
    // An empty folder cancels the one set by SetUp and brings the default choice back, which is
    // what this test examines.
    DefinirRepertoireInstances(QString());
    const QString nom = QStringLiteral("Plante%1").arg(QCoreApplication::applicationPid());
    QLockFile plante(QDir(QDir::tempPath()).filePath("Sarvex-" + nom + ".lock"));
    ASSERT_TRUE(plante.tryLock(0));

    EXPECT_FALSE(TesterInstanceUnique(nom, QString())) << "the slot is free for this user";
    EXPECT_TRUE(QFileInfo::exists(execution.filePath("Sarvex-" + nom + ".lock")));
    EXPECT_TRUE(TesterInstanceUnique(nom, QString())) << "and now held by this process";
    // Released here rather than in TearDown, because the temporary folder is deleted as soon as
    // the test body ends.
    LibererInstancesUniques();
}

} // namespace
} // namespace orv
