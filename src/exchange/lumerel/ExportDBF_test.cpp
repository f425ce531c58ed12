/*
 * Checks the transfer client against a local emulator of the hosted service, from the echo to the
 * upload of a full archive, then the archive writer on its own. A test gives the emulator a JSON
 * scenario naming an operation and its answer, calls a client built by Client(), and reads the
 * requests the emulator kept. TReseauEssai replaces the network checks, so a test picks the reason
 * why the service is silent. Reglages must be changed before Client() is called, because the
 * client keeps its own copy of them.
 */
#include "exchange/lumerel/ExportDBF.h"

#include "core/serialisation/Stream.h"
#include "data/basexi/BaseXi.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "exchange/dbase/FluxImportExport.h"
#include "exchange/lumerel/ExportLumerel.h"
#include "exchange/lumerel/ExportZip.h"
#include "exchange/lumerel/Messages.h"
#include "exchange/lumerel/VerificationsReseauLumerel.h"
#include "exchange/testing/ServeurTransfertLumerelEssai.h"
#include "mail/testing/CertificatsEssai.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "domain/temps/ParametresTemps.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

// The network as the test says it is, and which checks were made.
struct TReseauEssai : IVerificationsReseauLumerel
{
    // With these defaults a wrong echo ends in the "momentarily unavailable" text: the network and
    // the host are fine, but no connection can be made.
    bool Connecte = true;
    bool DnsConnu = true;
    bool Connexion = false;
    // Shows which host the client looked up, the configured site or the host of the service's
    // address.
    QStringList HotesDemandes;
    bool ConnecteAuReseau() override { return Connecte; }
    bool HoteConnu(const QString& AHote) override
    {
        HotesDemandes << AHote;
        return DnsConnu;
    }
    bool ConnexionPossible(const QUrl&) override { return Connexion; }
};

// The environment variable wins; unset or empty, it gives way to the system's python3.
QString Python()
{
    const QString nomme = qEnvironmentVariable("ORV_PYTHON3_DEBIAN");
    return nomme.isEmpty() ? QStringLiteral("/usr/bin/python3") : nomme;
}

// What python3 -m zipfile says of an archive: its exit code and its output.
std::pair<int, QString> ZipfilePython(const QStringList& AArguments)
{
    QProcess p;
    // Errors and normal output come back as one text, so a failed assertion can show both.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(Python(), QStringList{QStringLiteral("-m"), QStringLiteral("zipfile")} + AArguments);
    // False after 30 seconds, but also when the program could not be started, so -1 covers a
    // missing interpreter as well as a slow one.
    if (!p.waitForFinished(30000))
        return {-1, QStringLiteral("python3 ne répond pas")};
    // A crash leaves no meaningful exit code and is given as -1 too, which keeps 0 for a run that
    // ended well.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

// One emulator of the hosted service for the whole program, over certificates of its own; a
// test starts from the plain service with no request kept.
class TransfertLumerel : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Dossier = std::make_unique<QTemporaryDir>();
        Certificats = std::make_unique<test::TCertificatsEssai>();
        Serveur = std::make_unique<test::TServeurTransfertLumerelEssai>();
        QString erreur;
        // Creer must succeed before Demarrer can be given the certificate and its key. An empty
        // error text is replaced by a word, since SetUp reads an empty Erreur as a running
        // service.
        if (!Certificats->Creer(Dossier->path(), &erreur) ||
            !Serveur->Demarrer(Dossier->path(), Certificats->CertificatServeur, Certificats->CleServeur, &erreur))
            Erreur = erreur.isEmpty() ? QStringLiteral("échec") : erreur;
    }
    static void TearDownTestSuite()
    {
        // The server stops before its certificates and its folder go away.
        Serveur.reset();
        Certificats.reset();
        Dossier.reset();
    }
    void SetUp() override
    {
        // A service that cannot start fails the test: it never skips.
        ASSERT_TRUE(Erreur.isEmpty()) << Erreur.toStdString();
        Serveur->DefinirScenario({});
        Serveur->Oublier();
        Reglages.Adresse = Serveur->Adresse();
        // Differs from the host of the emulator's address, so the DNS message shows which of the
        // two was looked up.
        Reglages.HoteSiteEditeur = QStringLiteral("www.lumerel.example");
        Reglages.DelaiMs = 20000;
        Reglages.FichierAutorites = Certificats->Autorite;
    }

    // Each call gives a new client, with CodeStatut at 0 and no last base known. It refers to
    // Reseau, so later changes there are seen, whereas its settings are fixed from this point.
    TExportDBF Client()
    {
        TExportDBF c(Reglages, Reseau);
        c.SetUserName(QStringLiteral("rne0751234a$h42"));
        c.SetPassword(QStringLiteral("1234$abcd"));
        c.SetCheminCompletBaseDeTravail(QStringLiteral("/donnees/lycée.orv"));
        return c;
    }

    static inline std::unique_ptr<QTemporaryDir> Dossier;
    static inline std::unique_ptr<test::TCertificatsEssai> Certificats;
    static inline std::unique_ptr<test::TServeurTransfertLumerelEssai> Serveur;
    static inline QString Erreur;
    TReglagesTransfertLumerel Reglages;
    TReseauEssai Reseau;
};

TEST_F(TransfertLumerel, TheServiceIsActiveOnlyWhenItsEchoAnswersTheValueSent)
{
    EXPECT_TRUE(Client().ServeurActif());
    const QList<test::TRequeteTransfertEssai> r = Serveur->Requetes();
    // Exactly one request: the echo needs no other call before it.
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].Chemin, QStringLiteral("/SvcWbDBFTransfert.svc"));
    EXPECT_EQ(r[0].Action, QStringLiteral("http://tempuri.org/IDbfFileUploaderWcfService/Echo"));
    EXPECT_TRUE(r[0].TypeContenu.startsWith(QStringLiteral("text/xml"))) << r[0].TypeContenu.toStdString();
    EXPECT_TRUE(r[0].Enveloppe.contains("Serveur_Actif"));

    // Four ways of being inactive: the right word in another case, an empty word, an HTTP error
    // and a fault. The last two are failed calls, yet ServeurActif still answers a plain false.
    for (const char* scenario : {R"({"Echo": {"echo": "serveur_actif"}})", R"({"Echo": {"echo": ""}})",
                                 R"({"Echo": {"statut": 503}})", R"({"Echo": {"faute": "ServerSideFaultException"}})"}) {
        Serveur->DefinirScenario(scenario);
        EXPECT_FALSE(Client().ServeurActif()) << scenario;
    }
}

// The user name and the password are joined by a colon, upper-cased, then encoded in one piece:
// "1234$abcd" is received as "1234$ABCD".
TEST_F(TransfertLumerel, TheCredentialsTravelUpperCasedInOneBase64)
{
    ASSERT_TRUE(Client().ServeurActif());
    const QList<test::TRequeteTransfertEssai> r = Serveur->Requetes();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].Autorisation, QByteArray("Basic ") + QByteArray("RNE0751234A$H42:1234$ABCD").toBase64());
}

// The first row has no path but a true flag, and must still concern the open base: a service that
// received nothing has nothing to replace. In the other two rows the flag decides.
TEST_F(TransfertLumerel, TheBaseLastReceivedTellsWhetherTheExportConcernsTheOpenBase)
{
    struct Cas
    {
        const char* Scenario;
        bool Concerne;
        // The path that CheminCompletBaseLastExport must give after the call.
        const char* Dernier;
    };
    const Cas cas[] = {
        {R"({"WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent": {"chemin": "", "different": true}})", true, ""},
        {R"({"WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent": {"chemin": "/autre/base.orv", "different": true}})",
         false, "/autre/base.orv"},
        {R"({"WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent": {"chemin": "/donnees/lycée.orv", "different": false}})",
         true, "/donnees/lycée.orv"},
    };
    for (const Cas& c : cas) {
        Serveur->DefinirScenario(c.Scenario);
        // Drops the requests of the previous case, so that the size checked below counts this call
        // alone.
        Serveur->Oublier();
        TExportDBF client = Client();
        std::optional<TEchecTransfert> echec;
        EXPECT_EQ(client.LExportConcerneLaBaseCourante(echec), c.Concerne) << c.Scenario;
        EXPECT_FALSE(echec) << c.Scenario;
        EXPECT_EQ(client.CheminCompletBaseLastExport(), QString::fromUtf8(c.Dernier));
        const QList<test::TRequeteTransfertEssai> r = Serveur->Requetes();
        ASSERT_EQ(r.size(), 1);
        // The path of the open base is sent with its accent, as UTF-8.
        EXPECT_TRUE(r[0].Enveloppe.contains(QStringLiteral("/donnees/lycée.orv").toUtf8()));
    }
    // The "*" entry applies without naming the operation.
    Serveur->DefinirScenario(R"({"*": {"statut": 401}})");
    TExportDBF client = Client();
    std::optional<TEchecTransfert> echec;
    // False here comes with a failure, unlike the second row above, where false is a real answer
    // and echec stays empty.
    EXPECT_FALSE(client.LExportConcerneLaBaseCourante(echec));
    ASSERT_TRUE(echec);
    EXPECT_EQ(echec->CodeHttp, 401);
}

// HTTP codes give a text without the server prefix, and only the 500 row shows its number. Known
// faults replace the server's "x" by a fixed text. The last two faults have no fixed text, so the
// server's own words must come through.
TEST_F(TransfertLumerel, EachFailureGivesItsMessage)
{
    const QString echec = QString::fromUtf8("Echec de l'export\n\n");
    const QString serveur = QString::fromUtf8("Message du serveur : ");
    struct Cas
    {
        const char* Scenario;
        QString Message;
    };
    const Cas cas[] = {
        {R"({"Upload": {"statut": 400}})", echec + LoadResString(ExportDBF_RS_ServiceInaccessible)},
        {R"({"Upload": {"statut": 404}})", echec + LoadResString(ExportDBF_RS_ServiceInaccessible)},
        {R"({"Upload": {"statut": 401}})", echec + QString::fromUtf8("L'authentification au service d'export vers LUMEREL a échoué.")},
        {R"({"Upload": {"statut": 403}})", echec + LoadResString(ExportDBF_RS_AuthentificationEchouee)},
        {R"({"Upload": {"statut": 500}})", echec + QString::fromUtf8("Une exception SOAP a été déclenchée - Code Statut : 500")},
        {R"({"Upload": {"faute": "FileSizeFaultException", "message": "x"}})",
         echec + serveur + QString::fromUtf8("La taille des fichiers est incorrecte")},
        {R"({"Upload": {"faute": "FileHashMd5FaultException", "message": "x"}})",
         echec + serveur + QString::fromUtf8("La signature MD5 des fichiers est incorrecte")},
        {R"({"Upload": {"faute": "FileNameFaultException", "message": "x"}})",
         echec + serveur + QString::fromUtf8("Le nom du fichier est incorrect")},
        {R"({"Upload": {"faute": "ServerSideFaultException", "message": "x"}})",
         echec + serveur + LoadResString(ExportDBF_RS_Maintenance)},
        {R"({"Upload": {"faute": "FileNbInZipFileFaultException", "message": "x"}})",
         echec + serveur + QString::fromUtf8("Le nombre de fichiers zippés est incorrect.")},
        {R"({"Upload": {"faute": "WorkingDatabaseFullPathFaultException", "message": "Chemin <inconnu> du serveur"}})",
         echec + serveur + QString::fromUtf8("Chemin <inconnu> du serveur")},
        {R"({"Upload": {"faute": "ExtensionXmlFaultException", "message": "Extension refusée"}})",
         echec + serveur + QString::fromUtf8("Extension refusée")},
    };
    for (const Cas& c : cas) {
        Serveur->DefinirScenario(c.Scenario);
        TExportDBF client = Client();
        std::optional<TEchecTransfert> e;
        // Any content that is not empty will do, since the scenario decides the answer and
        // EnvoiFlux turns away only an empty array.
        EXPECT_FALSE(client.EnvoiFlux(QByteArray("PK\x05\x06", 4), e)) << c.Scenario;
        ASSERT_TRUE(e) << c.Scenario;
        // The whole text is compared, so "<inconnu>" must come back with its angle brackets
        // although it travelled inside XML.
        EXPECT_EQ(client.ConstruitMessageIntelligible(&*e), c.Message) << c.Scenario;
        EXPECT_EQ(client.CodeStatut(), 0);
    }
}

TEST_F(TransfertLumerel, WithoutFailureTheMessageSaysWhyTheServiceDoesNotAnswer)
{
    {
        TExportDBF client = Client();
        // Nothing was uploaded here: with a null failure and a right echo the method reports
        // success, because it speaks of the service's state alone.
        EXPECT_EQ(client.ConstruitMessageIntelligible(nullptr),
                  QString::fromUtf8("Export réussi\n\nL'export des fichiers vers LUMEREL s'est déroulé avec succès"));
        EXPECT_EQ(client.CodeStatut(), 1);
    }
    // The call itself works but brings back another value, which is enough to make ServeurActif
    // false and hand the choice of text to the network checks.
    Serveur->DefinirScenario(R"({"Echo": {"echo": "non"}})");
    const QString echec = QString::fromUtf8("Echec de l'export\n\n");
    struct Cas
    {
        bool Connecte, Dns, Connexion;
        QString Message;
    };
    // The rows follow the order of the checks: no network, unknown host, then a host that accepts
    // connections and one that does not. In the first row the other two answers are good, so the
    // missing network alone must decide.
    const Cas cas[] = {
        {false, true, true, echec + QString::fromUtf8("Vous n'êtes pas connecté à Internet.")},
        {true, false, true,
         echec + QString::fromUtf8("Votre serveur DNS ne connaît pas l'adresse www.lumerel.example.\n"
                                   "Veuillez contacter votre administrateur réseau.")},
        {true, true, true, echec + QString::fromUtf8("La connexion au service d'export vers LUMEREL a échoué.")},
        {true, true, false,
         echec + QString::fromUtf8("Ce service est momentanément indisponible.\nRéessayez ultérieurement ou contactez notre "
                                   "service après-vente par e-mail (vous recevrez une réponse sous 24h00).\n"
                                   "Merci de votre compréhension.")},
    };
    for (const Cas& c : cas) {
        // Set before the message is built, which is when the client puts its questions to Reseau.
        Reseau.Connecte = c.Connecte;
        Reseau.DnsConnu = c.Dns;
        Reseau.Connexion = c.Connexion;
        TExportDBF client = Client();
        EXPECT_EQ(client.ConstruitMessageIntelligible(nullptr), c.Message);
        EXPECT_EQ(client.CodeStatut(), 0);
    }
    // The configured site was looked up, not the host of the service's address.
    EXPECT_TRUE(Reseau.HotesDemandes.contains(QStringLiteral("www.lumerel.example")));
}

// Each of the four addresses must fail below HTTP, with the Transport type and the server prefix
// before the error's own text.
TEST_F(TransfertLumerel, NoConnectionAnUnresolvableHostOrAnUntrustedCertificateFailTheCall)
{
    // A port nobody listens on any more.
    QTcpServer libre;
    // Without a port given, the system picks a free one; closing the server then leaves a number
    // on which a connection is refused.
    ASSERT_TRUE(libre.listen(QHostAddress::LocalHost));
    const quint16 port = libre.serverPort();
    libre.close();
    struct Cas
    {
        QString Adresse;
        QString Autorites;
    };
    // In order: the closed port, a name under .invalid, which is reserved so that it does not
    // resolve, the emulator without its authority file, and a plain http address in place of
    // https.
    const Cas cas[] = {
        {QStringLiteral("https://127.0.0.1:%1/SvcWbDBFTransfert.svc").arg(port), Certificats->Autorite},
        {QStringLiteral("https://hote-inexistant.invalid/SvcWbDBFTransfert.svc"), Certificats->Autorite},
        // The emulator's certificate is signed by an authority the client is not told of.
        {Serveur->Adresse(), QString()},
        {QStringLiteral("http://localhost:%1/SvcWbDBFTransfert.svc").arg(Serveur->Port()), Certificats->Autorite},
    };
    for (const Cas& c : cas) {
        // Both settings must be in place before Client() copies them.
        Reglages.Adresse = c.Adresse;
        Reglages.FichierAutorites = c.Autorites;
        TExportDBF client = Client();
        EXPECT_FALSE(client.ServeurActif()) << c.Adresse.toStdString();
        std::optional<TEchecTransfert> e;
        EXPECT_FALSE(client.EnvoiFlux(QByteArray("PK\x05\x06", 4), e));
        ASSERT_TRUE(e) << c.Adresse.toStdString();
        EXPECT_EQ(e->Type, TEchecTransfert::TypeEchec::Transport) << c.Adresse.toStdString();
        EXPECT_TRUE(client.ConstruitMessageIntelligible(&*e).startsWith(QString::fromUtf8("Echec de l'export\n\nMessage du serveur : ")));
    }
    // The last two rows aim at the emulator itself, and even they left no request there.
    EXPECT_TRUE(Serveur->Requetes().isEmpty());
}

TEST_F(TransfertLumerel, AnEmptyZipIsNotSent)
{
    TExportDBF client = Client();
    std::optional<TEchecTransfert> e;
    // False without a failure is how EnvoiFlux says that there was nothing to send, so a caller
    // cannot rely on echec alone to know that the zip left.
    EXPECT_FALSE(client.EnvoiFlux({}, e));
    EXPECT_FALSE(e);
    EXPECT_TRUE(Serveur->Requetes().isEmpty());
}

// The 25 files of a small base, zipped and uploaded as the hosted export does.
TEST_F(TransfertLumerel, TheZipOfTheTwentyFiveFilesIsUploadedWithItsSizeCountAndMD5)
{
    test::TEnvironnementServiceCoursEssai env;
    CreerServicesRessources(&env.Liste, nullptr, env.F.Base, IPtr<ISourceDroitsUtilisateur>(env.Droits.get()));
    // The base is given the address of env.Liste, which lives no longer than this test.
    TSetupBaseXi::SetListeProxies(env.F.Base, &env.Liste);
    const uint32_t professeur = env.F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    const uint32_t classe = env.F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    env.F.Relier(classe, classe);
    const uint32_t c = env.F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 3, 2, test::TBaseEssaiVide::Semaines(1, 3));
    env.F.RelationCours(c, professeur, test::TBaseEssaiVide::Semaines(1, 3));
    env.F.RelationCours(c, classe, test::TBaseEssaiVide::Semaines(1, 3));
    TParametresExportLumerel parametres;
    parametres.Debut = env.B.ParametresTemps()->PremiereDate();
    parametres.Fin = env.B.ParametresTemps()->DerniereDate();
    parametres.GestionGroupes = TypeGestionGroupesLumerel::Supprimer;
    bool conserver = false;
    TListeGroupesEtCompositions groupes;
    const TStatutOu<IPtr<ICollectionFluxImportExport>> prepare = PreparerFluxLumerel(env.B, parametres, conserver, groupes);
    // Detached before the first ASSERT that follows, because a fatal assertion returns at once and
    // would skip a detachment placed after it.
    TSetupBaseXi::SetListeProxies(env.F.Base, nullptr);
    ASSERT_TRUE(prepare) << prepare.Message().toStdString();
    const IPtr<ICollectionFluxImportExport> flux = prepare.Valeur();
    ASSERT_TRUE(flux);

    QByteArray zip;
    ASSERT_TRUE(ZipperFlux(*flux, zip));
    QByteArray encore;
    ASSERT_TRUE(ZipperFlux(*flux, encore));
    // Entries of fixed dates: the same files give the same archive.
    EXPECT_EQ(zip, encore);

    TExportDBF client = Client();
    // The count comes from the collection that was zipped, so the 25 expected below checks the
    // number of files prepared as well as its transport.
    client.SetNbFichiersZippes(flux->GetNombreFlux());
    // A path with folders and a drive: only what follows the last backslash may reach the service,
    // "1234.zip".
    client.SetNomFichier(QStringLiteral("C:\\envois\\1234.zip"));
    std::optional<TEchecTransfert> e;
    ASSERT_TRUE(client.EnvoiFlux(zip, e)) << (e ? e->Message.toStdString() : std::string());

    const QList<test::TRequeteTransfertEssai> r = Serveur->Requetes();
    ASSERT_EQ(r.size(), 1);
    const test::TRequeteTransfertEssai& envoi = r[0];
    EXPECT_EQ(envoi.Action, QStringLiteral("http://tempuri.org/IDbfFileUploaderWcfService/Upload"));
    // The archive must arrive unchanged; the digest, size and count checked next are what the
    // service was told about it.
    EXPECT_EQ(envoi.Zip, zip);
    EXPECT_EQ(envoi.Membres.value(QStringLiteral("HashMD5")).toString(), envoi.MD5Recu);
    EXPECT_EQ(envoi.MD5Recu.size(), 32);
    // The size is that of the zip itself, in bytes, not the sum of the files inside.
    EXPECT_EQ(envoi.Membres.value(QStringLiteral("TailleFichiers")).toString(), QString::number(zip.size()));
    EXPECT_EQ(envoi.Membres.value(QStringLiteral("NbFichiersDsZip")).toString(), QStringLiteral("25"));
    EXPECT_EQ(envoi.Membres.value(QStringLiteral("NomFichierZip")).toString(), QStringLiteral("1234.zip"));
    EXPECT_EQ(envoi.Membres.value(QStringLiteral("CheminCompletBaseTravail")).toString(), QStringLiteral("/donnees/lycée.orv"));
    // Never set by the program: not sent.
    EXPECT_FALSE(envoi.Membres.contains(QStringLiteral("ExtensionXml")));

    // Python's zipfile reads the archive independently of the code that wrote it: -t tests its
    // entries and -l lists their names.
    const auto [code, sortie] = ZipfilePython({QStringLiteral("-t"), envoi.FichierZip});
    EXPECT_EQ(code, 0) << sortie.toStdString();
    const auto [codeListe, liste] = ZipfilePython({QStringLiteral("-l"), envoi.FichierZip});
    ASSERT_EQ(codeListe, 0) << liste.toStdString();
    for (const IPtr<IFluxImportExport>& f : flux->GetEnumerator())
        EXPECT_TRUE(liste.contains(f->GetNom())) << f->GetNom().toStdString();
    // The loop shows that no prepared file is missing, and this count that no other .dbf entry was
    // added.
    EXPECT_EQ(liste.count(QStringLiteral(".dbf")), 25);
}

// Terminer closes the archive for good: a later entry is refused, and a second Terminer fails and
// leaves its output empty instead of giving the bytes again.
TEST(ExportZip, NothingIsAddedOnceTheArchiveIsFinished)
{
    TExportLumerel zip;
    TMemoryStream flux(QByteArray("contenu"));
    // The reading position is put inside the seven bytes, since at 0 the check below could not
    // tell a position kept from one sent back to the start.
    flux.SetPosition(3);
    ASSERT_TRUE(zip.AjouterDonnee(QStringLiteral("OZM_ETAB.dbf"), flux));
    // The whole stream, its position kept.
    EXPECT_EQ(flux.GetPosition(), 3);
    QByteArray octets;
    ASSERT_TRUE(zip.Terminer(octets));
    EXPECT_TRUE(octets.startsWith("PK\x03\x04"));
    // The count can still be read after Terminer, and is taken here before the refused entry.
    EXPECT_EQ(zip.NombreEntrees(), 1);
    EXPECT_FALSE(zip.AjouterDonnee(QStringLiteral("OZM_MATIERE.dbf"), QByteArray("x")));
    QByteArray encore;
    EXPECT_FALSE(zip.Terminer(encore));
    EXPECT_TRUE(encore.isEmpty());
}

} // namespace
} // namespace orv
