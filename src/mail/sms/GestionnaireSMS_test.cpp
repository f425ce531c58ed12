// The SMS gateway's client against a gateway on the loopback (an HTTP server of a test thread
// that unscrambles each posted document and answers a scrambled reply), in both protocols.

#include "mail/sms/GestionnaireSMS.h"

#include "display/parametres/OptionsCommunProduits.h"
#include "mail/reglages/MagasinParametresSmtp.h"
#include "mail/sms/BrouilleurSMS.h"
#include "mail/sms/GestionnaireSMSV20.h"
#include "mail/sms/GestionnaireSMSV30.h"
#include "mail/sms/testing/PasserelleSMSEssai.h"
#include "platform/system/MagasinReglages.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>
#include <QDomDocument>
#include <QDomElement>
#include <QLocale>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <mutex>

using namespace orv;

namespace {

using test::TPasserelleSMSEssai;

// AReponse is a text and not a number so that a case can also answer something unreadable, such as
// "dix".
QString ReponseSimple(const QString& AVersion, const QString& AReponse, const QString& AMessage = {},
                      const QString& ASMS = {})
{
    return test::ReponseSMSSimple(AVersion, AReponse, AMessage, ASMS);
}
// The result starts with the four characters "xml=" before the scrambled document; one case below
// cuts them off with mid(4) to get a reply without its prefix.
QByteArray Repondre(const QString& AXml)
{
    return test::RepondreSMS(AXml);
}
// The parent differs with the request: the SMS elements lie directly under the root in a sending
// post, but under MAJ in a status request.
int32_t NombreSMS(const QDomElement& AParent)
{
    return test::NombreElementsSMS(AParent);
}

// Runs each TEST_P once per protocol, the parameter being 20 or 30. The options, the roots of the
// settings store and the default locale belong to the whole process, so SetUp puts them in a known
// state and TearDown gives them back; otherwise one test's gateway or locale would leak into the
// next.
class GestionnaireSMS : public ::testing::TestWithParam<int32_t>
{
protected:
    // Holds the settings written by a test. It is removed with the fixture, hence after TearDown
    // has turned the store away from it.
    QTemporaryDir FDossier;
    // The default locale found on entry. It has to be taken before setDefault, because a
    // default-constructed QLocale is a copy of the current default.
    QLocale FLocale;

    void SetUp() override
    {
        OptionsCommunProduits() = {};
        TMagasinReglages::DefinirRacines(FDossier.filePath("machine"), FDossier.filePath("user"));
        // A user whose regional settings write "0,07" and "02.09.2024": the protocol's numbers and
        // dates must not follow them.
        FLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override
    {
        // Puts back the locale saved on entry, so that tests outside this fixture do not run with
        // German formats.
        QLocale::setDefault(FLocale);
        OptionsCommunProduits() = {};
        TMagasinReglages::DefinirRacines(QString(), QString());
    }

    // The test mode on the gateway's port, the version asked by the test.
    static void Viser(uint16_t APort, int32_t AVersion)
    {
        // Call this before CreerGestionnaireSMS: the version option decides which class the
        // factory makes, so changing it later has no effect on a client that exists.
        TypeOptionsSMS& o = OptionsCommunProduits().SMS;
        o.ModeTest = true;
        o.NomServeurTest = QStringLiteral("127.0.0.1");
        o.PortServeurTest = APort;
        o.VersionGestionnaireSMS = AVersion;
    }
    // The text a reply's root must carry to be accepted by the 2.0 client, and the one each client
    // writes in its requests.
    QString Version() const { return GetParam() == 20 ? QStringLiteral("2.0") : QStringLiteral("3.0"); }

    static void Remplir(TypeTabSMS& ATab, int32_t ANombre)
    {
        // Positions in the table start at 1. The number is padded to eight digits after "06", so i
        // = 1 gives ID1, 0600000001 and "Message 1", and i = 120 gives 0600000120: each SMS can be
        // told from the others in a request.
        for (int32_t i = 1; i <= ANombre; ++i) {
            ATab[i].ID = QStringLiteral("ID%1").arg(i);
            ATab[i].Telephone = QStringLiteral("06%1").arg(i, 8, 10, QLatin1Char('0'));
            ATab[i].MessageSMS = QStringLiteral("Message %1").arg(i);
        }
    }
};

// Without this line the TEST_P bodies would not be run at all; each of them gives two tests, one
// per value.
INSTANTIATE_TEST_SUITE_P(Versions, GestionnaireSMS, ::testing::Values(20, 30));

// One gateway serves the three cases in turn and accepts everything, so what varies is how the
// table is cut: the test compares the posts received with the expected sizes, then the status of
// each SMS in the table.
TEST_P(GestionnaireSMS, EnvoiParPostsDeCentEtSMSRefusesLocalement)
{
    TPasserelleSMSEssai passerelle([this](const QDomDocument&) { return ReponseSimple(Version(), "0"); });
    ASSERT_TRUE(passerelle.Demarrer());
    Viser(passerelle.Port(), GetParam());

    struct TCas
    {
        const char* Nom;
        int32_t Nombre;
        // Changes the filled table before the sending. It may be null, and is tested before the
        // call because calling an empty std::function throws.
        std::function<void(TypeTabSMS&)> Preparer;
        // The number of SMS elements expected in each post, in order. A batch with nothing to send
        // has no entry here, which is why 250 SMS can give only {100, 50}.
        QList<int32_t> Posts;
    };
    const TCas cas[] = {
        {"250 SMS", 250, nullptr, {100, 100, 50}},
        {"100 SMS", 100, nullptr, {100}},
        // The second batch has no number at all: it is not posted, and the third still is.
        {"batch sans numéros", 250,
         [](TypeTabSMS& T) {
             for (int32_t i = 101; i <= 200; ++i)
                 T[i].Telephone.clear();
         },
         {100, 50}},
    };
    // The gateway keeps its requests from one case to the next, so each case looks only at those
    // from this index on: after the first case and its three posts, the second starts at 3.
    qsizetype deja = 0;
    for (const TCas& c : cas) {
        auto tab = std::make_unique<TypeTabSMS>();
        Remplir(*tab, c.Nombre);
        if (c.Preparer)
            c.Preparer(*tab);
        TErreurSMS erreur;
        Possede<TGestionnaireSMS> g = CreerGestionnaireSMS();
        EXPECT_EQ(g->VersionQSMS(), Version());
        EXPECT_TRUE(g->EnvoyerSMS(TypeEnteteSMS{}, c.Nombre, *tab, erreur)) << c.Nom << erreur.Texte.toStdString();
        const auto requetes = passerelle.Requetes();
        // An assertion that stops the test, since the loop below reads one request for each
        // expected post and would run past the list if some were absent.
        ASSERT_EQ(requetes.size() - deja, c.Posts.size()) << c.Nom;
        for (qsizetype i = 0; i < c.Posts.size(); ++i) {
            EXPECT_EQ(requetes[deja + i].Cible, "/requetes_entrantes/req_sms.php") << c.Nom;
            const QDomElement racine = passerelle.Document(deja + i).documentElement();
            EXPECT_EQ(racine.attribute("VERSION"), Version());
            EXPECT_EQ(NombreSMS(racine), c.Posts[i]) << c.Nom << " post " << i;
        }
        deja = requetes.size();
        for (int32_t i = 1; i <= c.Nombre; ++i) {
            // Read from the table itself, so the same check serves all cases: in the third one,
            // SMS 101 to 200 must be refused locally and the other 150 marked as handed over.
            const bool sansNumero = (*tab)[i].Telephone.isEmpty();
            EXPECT_EQ((*tab)[i].CodeStatut, sansNumero ? KStatutSMSRefuseLocalement : KStatutSMSTransmis) << i;
            EXPECT_EQ((*tab)[i].Erreur, sansNumero ? QStringLiteral("Numéro de téléphone manquant") : QString());
        }
    }
}

// A post the gateway refuses, or that never gets its answer, gives its SMS back the status they
// had: only the SMS of the accepted posts say they were handed over.
TEST_P(GestionnaireSMS, UnPostEchoueRendSesSMSEtLesSuivantsNonTransmis)
{
    // Counts the posts in the gateway's handler, which holds it by reference: it is declared
    // before the gateway so that it is destroyed after it. The counter is raised before the
    // comparison, so exactly the second post is refused.
    int32_t posts = 0;
    TPasserelleSMSEssai passerelle([this, &posts](const QDomDocument&) {
        return ReponseSimple(Version(), ++posts == 2 ? "2" : "0");
    });
    ASSERT_TRUE(passerelle.Demarrer());
    Viser(passerelle.Port(), GetParam());
    auto tab = std::make_unique<TypeTabSMS>();
    // SMS 150 belongs to the second post, the one refused. Giving it a status and an error of its
    // own shows that the old values are restored, and not merely reset to 0.
    Remplir(*tab, 250);
    (*tab)[150].CodeStatut = 4;
    (*tab)[150].Erreur = QStringLiteral("avant");
    TErreurSMS erreur;
    EXPECT_FALSE(CreerGestionnaireSMS()->EnvoyerSMS(TypeEnteteSMS{}, 250, *tab, erreur));
    // The third batch is not posted once the second has failed.
    EXPECT_EQ(passerelle.Requetes().size(), 2);
    for (int32_t i = 1; i <= 250; ++i) {
        // SMS 1 to 100 were accepted; 150 has its earlier 4 back; the rest of the refused post
        // (101 to 200) and the batch that was not posted (201 to 250) keep the 0 they started
        // with.
        const int32_t attendu = i <= 100 ? KStatutSMSTransmis : i == 150 ? 4 : 0;
        ASSERT_EQ((*tab)[i].CodeStatut, attendu) << i;
    }
    EXPECT_EQ((*tab)[150].Erreur, QStringLiteral("avant"));

    // No answer at all: the post under way is not counted as handed over either.
    passerelle.DefinirBrut(QByteArray("pas du XML"));
    // The raw answer set above lacks the "xml=" prefix, so it cannot be read as a reply and the
    // post counts as failed.
    auto tab2 = std::make_unique<TypeTabSMS>();
    Remplir(*tab2, 3);
    EXPECT_FALSE(CreerGestionnaireSMS()->EnvoyerSMS(TypeEnteteSMS{}, 3, *tab2, erreur));
    for (int32_t i = 1; i <= 3; ++i)
        EXPECT_EQ((*tab2)[i].CodeStatut, 0) << i;
}

// Sends two SMS in one post and reads back what the gateway received: the first has characters
// outside the declared encoding, the second has a surrogate pair lying across the cut.
TEST_P(GestionnaireSMS, UnLongTexteEstCoupeA160EtSesCaracteresArriventEntiers)
{
    TPasserelleSMSEssai passerelle([this](const QDomDocument&) { return ReponseSimple(Version(), "0"); });
    ASSERT_TRUE(passerelle.Demarrer());
    Viser(passerelle.Port(), GetParam());
    auto tab = std::make_unique<TypeTabSMS>();
    Remplir(*tab, 2);
    // "œ" and "€" are beyond ISO-8859-1: they travel as character references.
    const QString texte = QStringLiteral("Cœur € ") + QString(193, QLatin1Char('x'));
    // Guards the test's own data: 7 characters and 193 "x" make 200, which is past the limit, so
    // the cut really takes place.
    ASSERT_EQ(texte.size(), 200);
    (*tab)[1].MessageSMS = texte;
    // A character outside the basic plane across the cut is dropped whole, never halved.
    const QString emoji = QString(159, QLatin1Char('y')) + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral(" fin");
    (*tab)[2].MessageSMS = emoji;
    (*tab)[1].GenreRessourceInt = 3;
    (*tab)[1].GenreRessourceStr = QStringLiteral("Parent");
    (*tab)[1].NomRessource = QStringLiteral("Durand");
    TErreurSMS erreur;
    TypeEnteteSMS entete;
    entete.NomUtilConnecte = QStringLiteral("Hélène");
    ASSERT_TRUE(CreerGestionnaireSMS()->EnvoyerSMS(entete, 2, *tab, erreur));
    ASSERT_EQ(passerelle.Requetes().size(), 1);
    // Skips the four characters of "xml=" and unscrambles the rest with the program's pair, to
    // look at the XML declaration as it was sent.
    const QByteArray clair = BrouilleurSMSProgramme().Debrouiller(passerelle.Requetes()[0].Corps.mid(4));
    EXPECT_TRUE(clair.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")) << clair.left(60).toStdString();
    const QDomDocument requete = passerelle.Document(0);
    const QDomElement racine = requete.documentElement();
    const QDomElement sms = racine.firstChildElement("SMS");
    EXPECT_EQ(sms.text(), texte.left(160));
    EXPECT_EQ(sms.attribute("PNSMID"), "ID1");
    EXPECT_EQ(sms.attribute("TEL"), "0600000001");
    const QDomElement coupe = sms.nextSiblingElement("SMS");
    // The emoji takes two UTF-16 units, at indexes 159 and 160. A plain cut at 160 would keep the
    // first unit alone, which is no character, so the text must stop after the 159 "y".
    EXPECT_EQ(coupe.text(), emoji.left(159));
    EXPECT_EQ(coupe.attribute("PNSMID"), "ID2");
    if (GetParam() == 30) {
        EXPECT_EQ(sms.attribute("CODEGENREDESTINATAIRE"), "3");
        EXPECT_EQ(sms.attribute("GENREDESTINATAIRE"), "Parent");
        // The attribute's presence is tested apart from its value, because attribute() returns an
        // empty text for an absent attribute too. The recipient's name was filled in above and
        // must not be in the request.
        EXPECT_TRUE(sms.hasAttribute("NOMDESTINATAIRE"));
        EXPECT_EQ(sms.attribute("NOMDESTINATAIRE"), QString());
        EXPECT_EQ(racine.attribute("NOMUTILISATEUR"), QStringLiteral("Hélène"));
    } else {
        // The 2.0 request must have none of the 3.0 attributes, even though the same fields were
        // filled.
        EXPECT_FALSE(sms.hasAttribute("GENREDESTINATAIRE"));
        EXPECT_FALSE(racine.hasAttribute("NOMUTILISATEUR"));
    }
}

// Gives the client one raw reply after another and checks the text, the code and the title it
// makes of them. The handler's own answer is not used: DefinirBrut replaces it in each case.
TEST_P(GestionnaireSMS, LesReponsesMalFormeesOuRefuseesSontDites)
{
    TPasserelleSMSEssai passerelle([](const QDomDocument&) { return QString(); });
    ASSERT_TRUE(passerelle.Demarrer());
    Viser(passerelle.Port(), GetParam());
    // The versions differ in the code of a refusal: 3.0 gives the REPONSE number (7, or -1 for
    // "dix"), while 2.0 leaves the caller's 0.
    const bool v30 = GetParam() == 30;
    struct TCas
    {
        const char* Nom;
        QByteArray Brut;
        QString Texte;  // contained in the error text
        int32_t Code;   // the code after EnvoyerSMS (the caller's 0 kept by 2.0 for refusals)
    };
    // A number without a message of its own is quoted with the gateway's MESSAGE; below, the
    // unreadable "dix" is quoted as it came, with an empty message.
    const QString inconnu7 = QStringLiteral("Erreur inconnue (7). Le Serveur de SMS a répondu \"Crédit bloqué\".");
    const QString inconnuX = QStringLiteral("Erreur inconnue (dix). Le Serveur de SMS a répondu \"\".");
    const TCas cas[] = {
        {"abc", "abc", QStringLiteral("Format de flux incorrect."), KCodeErreurCommunicationSMS},
        {"sans xml=", Repondre(ReponseSimple(Version(), "0")).mid(4), QStringLiteral("Format de flux incorrect."),
         KCodeErreurCommunicationSMS},
        {"REPONSE 7", Repondre(ReponseSimple(Version(), "7", QStringLiteral("Crédit bloqué"))), inconnu7, v30 ? 7 : 0},
        {"REPONSE non numérique", Repondre(ReponseSimple(Version(), "dix")), inconnuX, v30 ? -1 : 0},
        {"version 3.0 à un client 2.0", Repondre(ReponseSimple("3.0", "0")),
         v30 ? QString() : QStringLiteral("Incident sur le Serveur de SMS."), 0},
        {"sans REPONSE",
         Repondre(QStringLiteral("<?xml version=\"1.0\"?><QSMS VERSION=\"%1\"><MESSAGE>x</MESSAGE></QSMS>").arg(Version())),
         QStringLiteral("Veuillez contacter SARVEX"), 0},
        {"pas du XML", Repondre(QStringLiteral("<QSMS")), QStringLiteral("Le serveur de SMS ne répond pas."), 0},
        // A reply nested 100,000 levels deep once held the client for minutes while its document
        // was built: it is refused before.
        {"imbriquée sur 100 000 niveaux",
         Repondre(QStringLiteral("<QSMS VERSION=\"%1\"><REPONSE>0</REPONSE>%2%3</QSMS>")
                      .arg(Version(), QStringLiteral("<a>").repeated(100000), QStringLiteral("</a>").repeated(100000))),
         QStringLiteral("Le serveur de SMS ne répond pas."), 0},
    };
    // Two kinds of failure show in the codes: a reply without the expected prefix raises and gives
    // KCodeErreurCommunicationSMS, while one with the prefix whose document cannot be loaded only
    // leaves no active document, and its code stays 0.
    for (const TCas& c : cas) {
        passerelle.DefinirBrut(c.Brut);
        auto tab = std::make_unique<TypeTabSMS>();
        Remplir(*tab, 1);
        TErreurSMS erreur;
        const bool ok = CreerGestionnaireSMS()->EnvoyerSMS(TypeEnteteSMS{}, 1, *tab, erreur);
        // An empty expected text marks a success. That happens once, when a 3.0 client gets the
        // 3.0 reply; the 2.0 client refuses the same bytes for their version although REPONSE is
        // 0.
        if (c.Texte.isEmpty()) {
            EXPECT_TRUE(ok) << c.Nom << erreur.Texte.toStdString();
            continue;
        }
        EXPECT_FALSE(ok) << c.Nom;
        EXPECT_TRUE(erreur.Texte.contains(c.Texte)) << c.Nom << ": " << erreur.Texte.toStdString();
        EXPECT_EQ(erreur.Code, c.Code) << c.Nom;
        // The title follows the code: the communication title goes with
        // KCodeErreurCommunicationSMS, the title of the operation with the other failures.
        EXPECT_EQ(erreur.Titre, c.Code == KCodeErreurCommunicationSMS
                                    ? QStringLiteral("Erreur de communication avec le serveur de SMS")
                                    : QStringLiteral("Envoi impossible"))
            << c.Nom;
    }

    // During a status update, a reply out of the scrambled form is "momentarily unavailable".
    passerelle.DefinirBrut("abc");
    // The same bytes "abc" as in the first case, but a status request words the failure
    // differently and keeps its own title, while the code is the same.
    auto tab = std::make_unique<TypeTabSMS>();
    Remplir(*tab, 3);
    int32_t nombre = 3;
    TErreurSMS erreur;
    EXPECT_FALSE(CreerGestionnaireSMS()->RecupererListeDeSMS(TypeEnteteSMS{}, nombre, *tab, erreur));
    EXPECT_EQ(erreur.Texte,
              QStringLiteral("Cette commande est momentanément indisponible, veuillez réessayer ultérieurement"));
    EXPECT_EQ(erreur.Titre, QStringLiteral("Mise à jour impossible"));
    EXPECT_EQ(erreur.Code, KCodeErreurCommunicationSMS);
    // The count is both input and output: it went in as 3 and comes back as 0, since no SMS was
    // read from a reply.
    EXPECT_EQ(nombre, 0);
}

// A status reply that is no whole document (cut short, or followed by garbage) gives none of the
// SMS its first part held: the parser keeps what it read before the fault, and they were once
// written into the table as the gateway's answer.
TEST_P(GestionnaireSMS, UneReponseIllisibleNeDonneAucunSMS)
{
    TPasserelleSMSEssai passerelle([](const QDomDocument&) { return QString(); });
    ASSERT_TRUE(passerelle.Demarrer());
    Viser(passerelle.Port(), GetParam());
    const QString sms = QStringLiteral("<SMS PNSMID=\"ID1\" TEL=\"0600000001\" STATUT=\"2\" COUT=\"0.07\">reçu</SMS>");
    const QString entiere = ReponseSimple(Version(), "0", {}, sms);
    // Two ways to break a good reply after a complete SMS: cut just before the closing tag, so
    // that the root stays open, or followed by a second root. In both, a parser meets the SMS
    // before it meets the fault.
    for (const QString& reponse : {entiere.left(entiere.indexOf(QStringLiteral("</QSMS>"))), entiere + QStringLiteral("<QSMS>")}) {
        passerelle.DefinirBrut(Repondre(reponse));
        auto tab = std::make_unique<TypeTabSMS>();
        Remplir(*tab, 1);
        int32_t nombre = 1;
        TErreurSMS erreur;
        EXPECT_FALSE(CreerGestionnaireSMS()->RecupererListeDeSMS(TypeEnteteSMS{}, nombre, *tab, erreur));
        EXPECT_TRUE(erreur.Texte.startsWith(QStringLiteral("Le serveur de SMS ne répond pas.\r\n"))) << erreur.Texte.toStdString();
        EXPECT_EQ(nombre, 0);
        EXPECT_EQ((*tab)[1].CodeStatut, 0);
        // The table keeps its "Message 1" and status 0; "reçu" and 2 would mean that the SMS of
        // the broken reply had been copied.
        EXPECT_EQ((*tab)[1].MessageSMS, QStringLiteral("Message 1"));
    }
}

// Follows 120 SMS through three status requests of 50, 50 and 20, then makes a global update with
// the same table. The regional settings are German all along, so costs and dates also show that
// the protocol's formats are kept.
TEST_P(GestionnaireSMS, MiseAJourParDemandesDeCinquanteSansDeborder)
{
    // The gateway answers each SMS asked (status 2, cost 0.07) and, on the request of 20, ten it
    // was not asked about: those are ignored and said.
    TPasserelleSMSEssai passerelle([this](const QDomDocument& ARequete) {
        // In a global update the root has no MAJ child: this element is then null, the loop does
        // not run, and the reply has no SMS.
        const QDomElement maj = ARequete.documentElement().firstChildElement("MAJ");
        QString sms;
        int32_t n = 0;
        for (QDomElement e = maj.firstChildElement("SMS"); !e.isNull(); e = e.nextSiblingElement("SMS"), ++n)
            sms += QStringLiteral("<SMS PNSMID=\"%1\" TEL=\"%2\" STATUT=\"2\" ERREUR=\"\" COUT=\"0.07\">reçu</SMS>")
                       .arg(e.attribute("PNSMID"), e.attribute("TEL"));
        // Only the last request asks for 20 SMS, so only its reply has 30 elements, the ten extra
        // ones coming after those asked for.
        if (n == 20)
            for (int32_t i = 0; i < 10; ++i)
                sms += QStringLiteral("<SMS PNSMID=\"X%1\" TEL=\"0\" STATUT=\"9\">?</SMS>").arg(i);
        return ReponseSimple(Version(), "0", {}, sms);
    });
    ASSERT_TRUE(passerelle.Demarrer());
    Viser(passerelle.Port(), GetParam());
    auto tab = std::make_unique<TypeTabSMS>();
    Remplir(*tab, 120);
    int32_t nombre = 120;
    TErreurSMS erreur;
    EXPECT_TRUE(CreerGestionnaireSMS()->RecupererListeDeSMS(TypeEnteteSMS{}, nombre, *tab, erreur));
    const auto requetes = passerelle.Requetes();
    ASSERT_EQ(requetes.size(), 3);
    // 120 SMS cut by 50, the remainder going in the last request.
    const int32_t attendus[] = {50, 50, 20};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(requetes[i].Cible, "/requetes_entrantes/req_maj.php");
        EXPECT_EQ(NombreSMS(passerelle.Document(i).documentElement().firstChildElement("MAJ")), attendus[i]);
    }
    // 130 SMS came back in all, and the count must stop at the 120 asked for.
    EXPECT_EQ(nombre, 120);
    for (int32_t i = 1; i <= 120; ++i) {
        EXPECT_EQ((*tab)[i].ID, QStringLiteral("ID%1").arg(i));
        EXPECT_EQ((*tab)[i].CodeStatut, 2);
        // Read with a dot as decimal sign. Under the German locale set by the fixture the dot
        // separates groups, so a conversion that followed the locale would not give 0.07.
        EXPECT_DOUBLE_EQ((*tab)[i].Cout, 0.07);
        EXPECT_EQ((*tab)[i].MessageSMS, QStringLiteral("reçu"));
    }
    // The position after the last SMS asked for must still be empty: the extra SMS are not written
    // past the end.
    EXPECT_EQ((*tab)[121].ID, QString());
    // The call succeeded, yet its error text is filled: a caller has to look at the text as well
    // to learn that SMS were ignored.
    EXPECT_EQ(erreur.Texte,
              QStringLiteral("La réponse du serveur de SMS contenait 10 SMS de plus que demandé : ils ont été ignorés."));

    // The global update: its dates in the gateway's order, its SMS after those given.
    int32_t total = 0;
    EXPECT_TRUE(CreerGestionnaireSMS()->RecupererTousLesSMS(TypeEnteteSMS{}, total, *tab, QDate(2024, 9, 2),
                                                            QDate(2025, 1, 31), erreur));
    // Index 3 is the fourth request, after the three status requests above.
    const QDomElement globale = passerelle.Document(3).documentElement().firstChildElement("MAJ_GLOBALE");
    EXPECT_EQ(passerelle.Requetes()[3].Cible, "/4DACTION/QSMS_REQUETE_MAJGLOBALE");
    EXPECT_EQ(globale.attribute("DATE_DEBUT"), "02/09/2024");
    EXPECT_EQ(globale.attribute("DATE_FIN"), "31/01/2025");
    // Stays 0 because the gateway's handler answers a global update without any SMS.
    EXPECT_EQ(total, 0);
}

// Goes through the ways a contract-date request can end: accepted, refused by the gateway, met by
// a closed port, and stopped because no host is set. TesterConnexionSMS must succeed in the first
// alone and give a reason otherwise.
TEST_P(GestionnaireSMS, DateEcheanceEtTestDeConnexionSuiventLaReponse)
{
    QString reponse = QStringLiteral("0");
    // The handler reads the answer in the gateway's thread while the test changes it, so both take
    // this lock.
    std::mutex verrou;
    TPasserelleSMSEssai passerelle([&](const QDomDocument&) {
        std::lock_guard<std::mutex> l(verrou);
        return ReponseSimple(Version(), reponse, QStringLiteral("2026-08-31"));
    });
    ASSERT_TRUE(passerelle.Demarrer());
    Viser(passerelle.Port(), GetParam());
    QString date;
    TErreurSMS erreur;
    EXPECT_TRUE(CreerGestionnaireSMS()->DateEcheance(TypeEnteteSMS{}, date, erreur));
    // The date is the reply's MESSAGE, handed over as text just as the gateway wrote it.
    EXPECT_EQ(date, "2026-08-31");
    EXPECT_EQ(passerelle.Requetes()[0].Cible, "/requetes_entrantes/req_echeance_contrat.php");
    EXPECT_TRUE(TesterConnexionSMS());
    // Index 1, since DateEcheance made the first request. The connection test fills in its own
    // identifiers and takes none from the caller.
    const QDomElement racine = passerelle.Document(1).documentElement();
    EXPECT_EQ(racine.attribute("CLIENT"), "12345");
    EXPECT_EQ(racine.attribute("ETABLISSEMENT"), "1234567A");
    EXPECT_EQ(racine.attribute("PRODUIT"), "OZM");
    // A refusal is no working connection.
    {
        // The block frees the lock before the next request. If it were still held, the handler
        // would wait for the test while the test waited for the handler's answer.
        std::lock_guard<std::mutex> l(verrou);
        reponse = QStringLiteral("1");
    }
    // The gateway's refusal is the answer's reason.
    const TStatut refus = TesterConnexionSMS();
    ASSERT_FALSE(refus);
    EXPECT_EQ(refus.Message(), QStringLiteral("Le serveur de SMS ne connaît pas le compte de l'établissement : vérifiez le "
                                              "numéro d'identification dans « Paramètres > Etablissement > Identité »."));
    // Nobody listening.
    QTcpServer ferme;
    // Port 0 lets the system choose a free port. Closing the server then leaves a port where
    // nothing listens, so that the connection fails.
    ASSERT_TRUE(ferme.listen(QHostAddress::LocalHost, 0));
    // Read before the server closes, because serverPort() returns 0 once it no longer listens.
    const uint16_t port = ferme.serverPort();
    ferme.close();
    Viser(port, GetParam());
    const TStatut muet = TesterConnexionSMS();
    ASSERT_FALSE(muet);
    EXPECT_FALSE(muet.Message().isEmpty());
    // No gateway named: refused with its reason, nothing posted.
    OptionsCommunProduits().SMS.ModeTest = false;
    // Outside test mode the host comes from NomServeur, which this test has not set.
    auto tab = std::make_unique<TypeTabSMS>();
    Remplir(*tab, 1);
    EXPECT_FALSE(CreerGestionnaireSMS()->EnvoyerSMS(TypeEnteteSMS{}, 1, *tab, erreur));
    EXPECT_TRUE(erreur.Texte.contains(QStringLiteral("L'adresse du serveur de SMS n'est pas renseignée"))) << erreur.Texte.toStdString();
    EXPECT_EQ(erreur.Code, KCodeErreurCommunicationSMS);
}

// The gateway would answer with refusal 7, so a success already shows that the client did not ask
// it; the empty list of requests confirms this.
TEST_P(GestionnaireSMS, SansEnvoiRienNePart)
{
    TPasserelleSMSEssai passerelle([this](const QDomDocument&) { return ReponseSimple(Version(), "7"); });
    ASSERT_TRUE(passerelle.Demarrer());
    Viser(passerelle.Port(), GetParam());
    OptionsCommunProduits().SMS.Envoyer = false;
    auto tab = std::make_unique<TypeTabSMS>();
    Remplir(*tab, 250);
    TErreurSMS erreur;
    EXPECT_TRUE(CreerGestionnaireSMS()->EnvoyerSMS(TypeEnteteSMS{}, 250, *tab, erreur));
    QString date;
    EXPECT_TRUE(CreerGestionnaireSMS()->DateEcheance(TypeEnteteSMS{}, date, erreur));
    // With Envoyer off, the client makes up an end date 30 days ahead in the gateway's own format:
    // on 2 January it would be 1 February.
    EXPECT_EQ(date, QDate::currentDate().addDays(30).toString("yyyy-MM-dd"));
    EXPECT_TRUE(passerelle.Requetes().isEmpty());
    // Without any SMS there is nothing to send.
    EXPECT_FALSE(CreerGestionnaireSMS()->EnvoyerSMS(TypeEnteteSMS{}, 0, *tab, erreur));
    // A count of 0 is a failure even with Envoyer off, so the caller can tell "nothing to send"
    // from a job that was accepted.
    EXPECT_EQ(erreur.Texte, QStringLiteral("Aucun SMS envoyé"));
}

// Checks that an unusable address is refused with a reason that names the problem, for a sending
// as well as for the connection test.
TEST_P(GestionnaireSMS, SansServeurUtilisableRienNePartEtLaRaisonEstDite)
{
    struct Cas
    {
        bool ModeTest;
        QString Hote;
        // An int32_t wider than a port, so that 70000 can be tried. Reduced to 16 bits it would
        // become 4464, a valid port, so it has to be checked before any such narrowing.
        int32_t Port;
        QString Raison;
    };
    const Cas cas[] = {
        {false, QString(), 80, QStringLiteral("L'adresse du serveur de SMS n'est pas renseignée")},
        {true, QStringLiteral("  "), 80, QStringLiteral("L'adresse du serveur de SMS n'est pas renseignée")},
        {true, QStringLiteral("127.0.0.1"), 0, QStringLiteral("Le port 0 du serveur de SMS de test n'est pas valide")},
        {true, QStringLiteral("127.0.0.1"), 70000, QStringLiteral("Le port 70000 du serveur")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Raison.toStdString());
        // SetUp resets the options only once per test; without this, the host of one case would
        // remain during the next.
        OptionsCommunProduits() = {};
        TypeOptionsSMS& o = OptionsCommunProduits().SMS;
        o.VersionGestionnaireSMS = GetParam();
        o.ModeTest = c.ModeTest;
        // The host goes into the field that the mode reads. A host made of spaces must count as no
        // host.
        if (c.ModeTest) {
            o.NomServeurTest = c.Hote;
        } else {
            o.NomServeur = c.Hote;
        }
        o.PortServeurTest = c.Port;
        auto tab = std::make_unique<TypeTabSMS>();
        Remplir(*tab, 2);
        TErreurSMS erreur;
        EXPECT_FALSE(CreerGestionnaireSMS()->EnvoyerSMS(TypeEnteteSMS{}, 2, *tab, erreur));
        EXPECT_TRUE(erreur.Texte.contains(c.Raison)) << erreur.Texte.toStdString();
        EXPECT_FALSE(TesterConnexionSMS());
    }
}

TEST_P(GestionnaireSMS, LeProxyDuProgrammeRelaieLaRequete)
{
    // The proxy on the loopback answers for a gateway whose name resolves nowhere: only a
    // request sent through it can succeed.
    TPasserelleSMSEssai proxy([this](const QDomDocument&) { return ReponseSimple(Version(), "0"); });
    ASSERT_TRUE(proxy.Demarrer());
    TypeOptionsSMS& o = OptionsCommunProduits().SMS;
    o.ModeTest = true;
    o.NomServeurTest = QStringLiteral("passerelle-sms.invalid");
    o.PortServeurTest = 8042;
    o.VersionGestionnaireSMS = GetParam();
    // Selects the program's own proxy settings in place of the system's.
    o.UtiliserWinInet = false;
    // The proxy settings are stored under the mail program's SMTP key, in the user's root, which
    // SetUp has placed in the temporary folder: the real settings are not touched.
    ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Utilisateur, CleParametresSmtp(), "UtiliserProxy", 1));
    ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Utilisateur, CleParametresSmtp(), "NomProxy", "127.0.0.1"));
    ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Utilisateur, CleParametresSmtp(), "PortIpProxy",
                                         int(proxy.Port())));
    auto tab = std::make_unique<TypeTabSMS>();
    Remplir(*tab, 2);
    TErreurSMS erreur;
    EXPECT_TRUE(CreerGestionnaireSMS()->EnvoyerSMS(TypeEnteteSMS{}, 2, *tab, erreur)) << erreur.Texte.toStdString();
    ASSERT_EQ(proxy.Requetes().size(), 1);
    // A request sent through an HTTP proxy names its target by the full address, where a direct
    // one gives only the path. This shows both that the proxy was used and which gateway was
    // meant.
    EXPECT_EQ(proxy.Requetes()[0].Cible, "http://passerelle-sms.invalid:8042/requetes_entrantes/req_sms.php");
    EXPECT_EQ(NombreSMS(proxy.Document(0).documentElement()), 2);
}

TEST(GestionnaireSMSAdresses, PagesDeLaPasserelle)
{
    // A plain TEST has no fixture, so it sets the options to their defaults here and again at the
    // end.
    OptionsCommunProduits() = {};
    OptionsCommunProduits().SMS.NomServeur = QStringLiteral("sms.exemple.fr");
    // Made directly and not by the factory, so that both versions exist together; false means
    // outside test mode, hence the host in NomServeur.
    TGestionnaireSMSV30 v30(false);
    TGestionnaireSMSV20 v20(false);
    EXPECT_EQ(v30.URLPourFacture("0691234A"), "http://sms.exemple.fr:80/requetes_entrantes/req_factures.php?rne=0691234A");
    const std::array<uint32_t, 7> couleurs = {0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF, 0x010203, 0xFFFFFF};
    // Each colour is written as eight hexadecimal digits, its six followed by 00: 0x112233 becomes
    // 0x11223300, and 0x010203 keeps its leading zero as 0x01020300. The client number "12 & 3" is
    // percent-encoded, otherwise its "&" would end the parameter.
    EXPECT_EQ(v30.URLPourEtats("ORVANEL", "12 & 3", QDate(2024, 9, 1), QDate(2025, 7, 4), 2, 480, couleurs),
              "http://sms.exemple.fr:80/index?produit=ORVANEL&noref=12%20%26%203&datedebut=2024-09-01&datefin=2025-07-04"
              "&genre=2&hauteur=480&cLight=0x11223300&cLegere=0x44556600&cClaire=0x77889900&cMoyen1=0xaabbcc00"
              "&cMoyen2=0xddeeff00&cFoncee=0x01020300&cSombre=0xffffff00");
    EXPECT_EQ(v20.URLPourEtats("ORVANEL", "1", QDate(2024, 9, 1), QDate(2025, 7, 4), 2, 480, couleurs), QString());
    EXPECT_TRUE(v30.ServeurDefini());
    // No gateway named: no address at all (never "http://:80/...").
    OptionsCommunProduits().SMS.NomServeur = QStringLiteral("  ");
    // The clients made earlier see the new host at once, because the options are read at each use
    // and not copied on construction.
    EXPECT_FALSE(v30.ServeurDefini());
    EXPECT_EQ(v30.URLPourFacture("0691234A"), QString());
    EXPECT_EQ(v30.URLPourEtats("ORVANEL", "1", QDate(2024, 9, 1), QDate(2025, 7, 4), 2, 480, couleurs), QString());
    OptionsCommunProduits().SMS.VersionGestionnaireSMS = 25;
    try {
        (void)CreerGestionnaireSMS();
        // Reached only if the factory returned, since the exception jumps straight to the handler
        // below.
        ADD_FAILURE() << "version 25 made";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Version 25 du serveur de SMS inexistante"));
    }
    OptionsCommunProduits() = {};
}

// The requests of one job written by a process of their own (the test executable started again
// on the test below): a sending and a global update, Envoyer off, so nothing leaves the process.
TEST(RequeteSMSEnfant, DISABLED_Ecrire)
{
    // Its DISABLED_ prefix keeps this test out of ordinary runs. The parent test starts it by name
    // and passes the version and the output file through the environment; without the version
    // variable the value is 0, which the factory refuses.
    OptionsCommunProduits() = {};
    OptionsCommunProduits().SMS.Envoyer = false;
    OptionsCommunProduits().SMS.VersionGestionnaireSMS = qEnvironmentVariableIntValue("ORV_REQUETE_SMS_VERSION");
    TypeEnteteSMS entete;
    entete.NoClient = QStringLiteral("12345");
    entete.NoEtablissement = QStringLiteral("0691234A");
    entete.Version = 7;
    entete.SousVersion = 2;
    entete.Release = 1;
    entete.SousRelease = 4;
    entete.IdentUtilConnecte = 3;
    // This name and the message texts contain "&", quotes, angle brackets and accents, so the
    // parent can check both the escaping and the encoding.
    entete.NomUtilConnecte = QStringLiteral("Hélène & Cie");
    entete.NomCategorieSMSType = QStringLiteral("Absences");
    entete.LibelleSMSType = QStringLiteral("Retard");
    entete.IpLocale = QStringLiteral("127.0.0.1");
    const auto tab = std::make_unique<TypeTabSMS>();
    // The first SMS has the job's template and the second has its own, so in 3.0 only the second
    // gets the two template attributes.
    for (int32_t i = 1; i <= 2; ++i) {
        (*tab)[i].ID = QStringLiteral("ID%1").arg(i);
        (*tab)[i].Telephone = QStringLiteral("060000000%1").arg(i);
        (*tab)[i].MessageSMS = QStringLiteral("Message \"%1\" <é>").arg(i);
        (*tab)[i].GenreRessourceInt = 3;
        (*tab)[i].GenreRessourceStr = QStringLiteral("Parent");
        (*tab)[i].LibelleSMSType = i == 1 ? entete.LibelleSMSType : QStringLiteral("Absence");
        (*tab)[i].NomCategorieSMSType = i == 1 ? entete.NomCategorieSMSType : QStringLiteral("Divers");
    }
    Possede<TGestionnaireSMS> g = CreerGestionnaireSMS();
    TErreurSMS erreur;
    ASSERT_TRUE(g->EnvoyerSMS(entete, 2, *tab, erreur)) << erreur.Texte.toStdString();
    // The bytes are taken before the next operation, which replaces the client's request. The
    // separator line lets one file hold both requests.
    QByteArray sortie = g->RequeteEnOctets() + "\n----\n";
    int32_t nombre = 0;
    ASSERT_TRUE(g->RecupererTousLesSMS(entete, nombre, *tab, QDate(2024, 9, 2), QDate(2025, 1, 31), erreur));
    sortie += g->RequeteEnOctets();
    QFile f(qEnvironmentVariable("ORV_REQUETE_SMS_SORTIE"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sortie);
    OptionsCommunProduits() = {};
}

// The same requests written by two processes: the same bytes, the attributes of each element in
// the protocol's order (a DOM writes them in the order of a hash seeded anew in every process).
TEST(RequetesSMS, MemesOctetsDansDeuxProcessusAttributsDansLOrdreDuProtocole)
{
    QTemporaryDir dossier;
    // Runs the child once and returns the bytes it wrote, or an empty array when the file cannot
    // be opened. The file's name includes the version and the run, so a failed second run cannot
    // pass by reading the first one's output.
    const auto ecrire = [&](int32_t AVersion, int AExecution) {
        const QString sortie = dossier.filePath(QStringLiteral("requete%1_%2.xml").arg(AVersion).arg(AExecution));
        QProcess enfant;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The child runs its one test whatever shard the parent runs.
        env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
        env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
        env.insert(QStringLiteral("ORV_REQUETE_SMS_VERSION"), QString::number(AVersion));
        env.insert(QStringLiteral("ORV_REQUETE_SMS_SORTIE"), sortie);
        enfant.setProcessEnvironment(env);
        // The child's error output goes straight to the parent's, while its standard output is
        // kept for the message given when the exit code is not 0.
        enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Starts this same executable again, limited to the one writing test; the second argument
        // is needed because that test is disabled.
        enfant.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=RequeteSMSEnfant.DISABLED_Ecrire"),
                                                               QStringLiteral("--gtest_also_run_disabled_tests")});
        EXPECT_TRUE(enfant.waitForFinished(120000));
        EXPECT_EQ(enfant.exitCode(), 0) << enfant.readAllStandardOutput().toStdString();
        QFile f(sortie);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QStringList entete20 = {"VERSION", "CLIENT", "ETABLISSEMENT", "PRODUIT", "VERSIONPRODUIT", "SOUSVERSION", "RELEASE", "SOUSRELEASE"};
    // Built by appending to the 2.0 list: the 3.0 attributes come after the common ones and do not
    // mix with them.
    const QStringList entete30 = entete20 + QStringList{"IDENTUTILISATEUR", "NOMUTILISATEUR", "CATEGORIESMSTYPE", "IPLOCALE", "NOMSMSTYPE"};
    const QStringList sms30 = {"PNSMID", "TEL", "CODEGENREDESTINATAIRE", "GENREDESTINATAIRE", "NOMDESTINATAIRE", "CLASSECIBLE", "NOMCIBLE"};
    struct Cas
    {
        int32_t Version;
        QStringList Racine;
        // The attributes of each SMS element, in order; the second SMS names its own template.
        QList<QStringList> SMS;
    };
    const Cas cas[] = {
        {20, entete20, {{"PNSMID", "TEL"}, {"PNSMID", "TEL"}}},
        {30, entete30, {sms30, sms30 + QStringList{"NOMMODELESMS", "CATEGORIEMODELESMS"}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Version);
        const QByteArray premier = ecrire(c.Version, 1);
        const QByteArray second = ecrire(c.Version, 2);
        // Two empty outputs would be equal, so the comparison below means something only once the
        // first is known to hold data.
        ASSERT_FALSE(premier.isEmpty());
        EXPECT_EQ(premier, second);
        const QByteArray envoi = premier.left(premier.indexOf("\n----\n"));
        // The 6 is the length of the separator: four dashes and two line feeds.
        const QByteArray globale = premier.mid(premier.indexOf("\n----\n") + 6);
        EXPECT_TRUE(envoi.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")) << envoi.toStdString();
        // Read in document order, as the gateway reads them; ISO-8859-1 as declared.
        QXmlStreamReader lecteur(envoi);
        QList<QStringList> sms;
        QStringList racine, textes;
        while (!lecteur.atEnd()) {
            // The other tokens (texts, end tags, the declaration) are passed over; only the start
            // of an element has attributes to list.
            if (lecteur.readNext() != QXmlStreamReader::StartElement)
                continue;
            QStringList noms;
            for (const QXmlStreamAttribute& a : lecteur.attributes())
                noms << a.name().toString();
            if (lecteur.name() == u"QSMS") {
                racine = noms;
                EXPECT_EQ(lecteur.attributes().value(QStringLiteral("NOMUTILISATEUR")).toString(),
                          c.Version == 30 ? QStringLiteral("Hélène & Cie") : QString());
            } else if (lecteur.name() == u"SMS") {
                sms << noms;
                // Called after the attributes have been copied, because it moves the reader on to
                // the element's end tag.
                textes << lecteur.readElementText();
            }
        }
        // atEnd() is true after a parsing error as well, so the loop alone does not prove that the
        // whole request was read.
        EXPECT_FALSE(lecteur.hasError()) << lecteur.errorString().toStdString();
        EXPECT_EQ(racine, c.Racine);
        EXPECT_EQ(sms, c.SMS);
        // The texts come back unchanged after parsing, so the quotes, the angle brackets and "é"
        // were written in a form that XML readers restore.
        EXPECT_EQ(textes, (QStringList{QStringLiteral("Message \"1\" <é>"), QStringLiteral("Message \"2\" <é>")}));
        EXPECT_TRUE(globale.contains("<MAJ_GLOBALE DATE_DEBUT=\"02/09/2024\" DATE_FIN=\"31/01/2025\"/>")) << globale.toStdString();
    }
}

TEST(BrouilleurSMS, LaPaireSeDefaitEtGardeLaLongueur)
{
    // The bytes are i * 37 modulo 256 (i = 7 gives 259, so 3). As 37 is odd, each run of 256 bytes
    // has every value once, and 1,000 bytes go through all of them more than three times.
    QByteArray octets;
    for (int i = 0; i < 1000; ++i)
        octets += char(i * 37);
    const TBrouilleurSMS b;
    const QByteArray brouille = b.Brouiller(octets);
    EXPECT_EQ(brouille.size(), octets.size());
    EXPECT_NE(brouille, octets);
    EXPECT_EQ(b.Debrouiller(brouille), octets);
    // Empty input is allowed and gives empty output.
    EXPECT_EQ(b.Brouiller(QByteArray()), QByteArray());
}


// A gateway on the loopback that answers a post with the header it is told, then drips its body
// one byte at a time (ADelai ms apart), or all at once when ADelai is 0.
class TPasserelleLente
{
public:
    // Serves a single exchange per object, since the received bytes, the sent flag and the
    // position are shared by its connections. It has no thread of its own: its slots run in the
    // test's thread, while the client waits for the answer in an event loop.
    TPasserelleLente(QByteArray AEntete, QByteArray ACorps, int ADelai)
        : FEntete(std::move(AEntete)), FCorps(std::move(ACorps)), FDelai(ADelai)
    {
        QObject::connect(&FServeur, &QTcpServer::newConnection, &FServeur, [this] {
            QTcpSocket* s = FServeur.nextPendingConnection();
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                // A request may arrive in several pieces, so they are gathered until the blank
                // line that ends the HTTP header. The flag prevents a second answer when the rest
                // of the body arrives.
                FRecu += s->readAll();
                if (FEnvoi || !FRecu.contains("\r\n\r\n"))
                    return;
                FEnvoi = true;
                s->write(FEntete);
                if (FDelai == 0) {
                    s->write(FCorps);
                    return;
                }
                // The socket owns the timer, so the drip ends with the connection and does not
                // write to a destroyed socket.
                auto* goutte = new QTimer(s);
                QObject::connect(goutte, &QTimer::timeout, s, [this, s] {
                    // Once the body is used up the timer still fires, but writes nothing more.
                    if (FPosition < FCorps.size())
                        s->write(FCorps.mid(FPosition++, 1));
                });
                goutte->start(FDelai);
            });
        });
    }
    // No port is given, so the system picks a free one, which Port() then returns.
    bool Demarrer() { return FServeur.listen(QHostAddress::LocalHost); }
    uint16_t Port() const { return FServeur.serverPort(); }

private:
    QTcpServer FServeur;
    QByteArray FEntete, FCorps, FRecu;
    int FDelai;
    bool FEnvoi = false;
    qsizetype FPosition = 0;
};

// A gateway that drips its reply a byte at a time is stopped at the exchange's deadline, and one
// whose reply passes the bound is unreadable: each send ends with its French reason.
TEST_P(GestionnaireSMS, UnePasserelleQuiGoutteOuDebordeArreteLEnvoiAvecSaRaison)
{
    struct TCas
    {
        const char* Nom;
        QByteArray Entete;
        QByteArray Corps;
        int Delai;
        const char* Raison;
    } cas[] = {
        {"une goutte toutes les 100 ms", "HTTP/1.1 200 OK\r\nContent-Length: 10000\r\n\r\n", QByteArray(10000, 'x'), 100,
         "n'a pas répondu à temps"},
        {"2 Mo d'un coup", "HTTP/1.1 200 OK\r\nContent-Length: 2000000\r\n\r\n", QByteArray(2000000, 'x'), 0,
         "réponse illisible"},
    };
    // Small limits make the failures quick: 1.5 seconds for the exchange and 65,536 bytes for the
    // reply, against a body of 2,000,000. In the first case a byte comes every 100 ms, so a limit
    // on silence alone would not be reached: the bound on the whole exchange has to stop it.
    TLimitesSMS limites;
    limites.DelaiReponse = 1500;
    limites.TailleMaxReponse = 64 * 1024;
    for (const TCas& c : cas) {
        TPasserelleLente passerelle(c.Entete, c.Corps, c.Delai);
        ASSERT_TRUE(passerelle.Demarrer()) << c.Nom;
        Viser(passerelle.Port(), GetParam());
        auto tab = std::make_unique<TypeTabSMS>();
        Remplir(*tab, 2);
        TErreurSMS erreur;
        QElapsedTimer chrono;
        chrono.start();
        // The null pointer selects the program's own scrambling pair; only the limits differ from
        // an ordinary client.
        EXPECT_FALSE(CreerGestionnaireSMS(nullptr, limites)->EnvoyerSMS(TypeEnteteSMS{}, 2, *tab, erreur)) << c.Nom;
        EXPECT_TRUE(erreur.Texte.contains(QString::fromUtf8(c.Raison))) << c.Nom << ": " << erreur.Texte.toStdString();
        // Not hung: far from the 1,000 s the drip would take.
        EXPECT_LT(chrono.elapsed(), 30000) << c.Nom;
    }
}

} // namespace
