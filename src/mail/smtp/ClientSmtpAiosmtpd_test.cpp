// The SMTP client against a real SMTP server, aiosmtpd, started on the loopback by each test:
// STARTTLS, TLS from the first byte and AUTH LOGIN, the delivered message read back and parsed.

#include "mail/smtp/ClientSmtp.h"

#include "core/trace/Trace.h"
#include "mail/mime/CourrierHtml.h"
#include "mail/testing/CertificatsEssai.h"
#include "mail/testing/CourrierLuEssai.h"
#include "mail/testing/ServeurAiosmtpdEssai.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace orv;
using test::TServeurAiosmtpdEssai;
using TD = TCourrierHtml::TypeDestinataire;

namespace {

// Reads the trace back through the tracer's own stream, which has to be a QBuffer; another device
// gives an empty string. The checks that a secret is absent would hold on an empty text too, so
// EnvoyerEtRelire also requires lines that must be present.
QString TexteTrace(TCustomTraceur& ATraceur)
{
    auto* flux = qobject_cast<QBuffer*>(ATraceur.Stream());
    return flux ? QString::fromUtf8(flux->data()) : QString();
}

// The certificates are made once for the suite and shared through static members, while each test
// gets its own folder and server. A test calls Demarrer first, since Parametres reads the port of
// the running server; EnvoyerEtRelire then plays the whole path, from building the mail to parsing
// what was delivered.
class ClientSmtpReel : public ::testing::Test
{
protected:
    // Optional, so that the folder is created in SetUpTestSuite and deleted by the reset in
    // TearDownTestSuite. The certificate files are written in it, so it has to outlive every test
    // of the suite.
    static inline std::optional<QTemporaryDir> FCertificatsDossier;
    static inline test::TCertificatsEssai FCertificats;
    static inline QString FErreurCertificats;
    QTemporaryDir FDossier;
    Possede<TServeurAiosmtpdEssai> FServeur;

    static void SetUpTestSuite()
    {
        FCertificatsDossier.emplace();
        // A failure without a text gets a default one, so a non-empty FErreurCertificats is the
        // single sign of failure that SetUp looks at.
        if (!FCertificats.Creer(FCertificatsDossier->path(), &FErreurCertificats) && FErreurCertificats.isEmpty())
            FErreurCertificats = QStringLiteral("certificats non créés");
    }
    static void TearDownTestSuite() { FCertificatsDossier.reset(); }

    // A fatal failure in SetUp makes GoogleTest skip the test body, so no server is started
    // without its certificates.
    void SetUp() override { ASSERT_TRUE(FErreurCertificats.isEmpty()) << FErreurCertificats.toStdString(); }

    // The server started in the mode, with AUTH LOGIN for vie.scolaire; a server that cannot
    // start fails the test.
    void Demarrer(TServeurAiosmtpdEssai::TypeMode AMode)
    {
        // The options are positional: mode, certificate, key, user name, password, then a last one
        // left empty. The user name and password have to stay equal to those in Parametres, or
        // every authentication fails.
        FServeur = FairePossede<TServeurAiosmtpdEssai>(TServeurAiosmtpdEssai::TOptions{
            AMode, FCertificats.CertificatServeur, FCertificats.CleServeur, QStringLiteral("vie.scolaire"),
            QStringLiteral("m0t-dé-passe"), {}});
        QString erreur;
        ASSERT_TRUE(FServeur->Demarrer(FDossier.path(), &erreur)) << erreur.toStdString();
    }

    TypeParametresSmtp Parametres() const
    {
        TypeParametresSmtp p;
        p.Confirmes = true;
        p.NomServeur = QStringLiteral("localhost");
        // FServeur is null until Demarrer has run, so the settings can only be built after it.
        p.PortIpServeur = FServeur->Port();
        p.NomExpediteur = QStringLiteral("Vie scolaire");
        p.AdresseExpediteur = QStringLiteral("vs@lycee.fr");
        p.AvecAuthentification = true;
        p.Identifiant = QStringLiteral("vie.scolaire");
        p.MotDePasse = QStringLiteral("m0t-dé-passe");
        p.TimeOut = 10000;
        return p;
    }

    static TOptionsSessionTLS OptionsTLS()
    {
        TOptionsSessionTLS o;
        // Without this authority the client refuses the server's certificate, which
        // UnServeurQueLeSystemeNeConnaitPas checks by leaving these options out.
        o.FichierAutorites = FCertificats.Autorite;
        return o;
    }

    // An HTML mail with an accented subject and an attachment of 300 KB.
    static QByteArray PieceJointe()
    {
        QByteArray o(300 * 1024, '\0');
        // A fixed formula, so a second call gives the same bytes to compare with the attachment
        // received. Only the low eight bits are kept: for i = 1, 7919 >> 3 is 989, or 0x3DD, and
        // the byte is 0xDD.
        for (qsizetype i = 0; i < o.size(); ++i)
            o[i] = char((i * 7919) >> 3);
        return o;
    }

    // Sends the mail through a session of the client and checks what the server received.
    void EnvoyerEtRelire(const TypeParametresSmtp& AParametres, bool AChiffre)
    {
        TCourrierHtml courrier(QStringLiteral("Separateur-essai"));
        courrier.SetTitre(QStringLiteral("Réunion parents-professeurs de l'été"));
        courrier.SetNomMailer(QStringLiteral("Orvanel"));
        courrier.SetIdentifiant(QStringLiteral("1@orvanel"));
        courrier.SetDateRfc822(TCourrierHtml::GetDateRfc822());
        courrier.AjouterDestinataire(TCourrierHtml::FormerAdresseEMail("Hélène", "Durand", "h.durand@lycee.fr"), TD::Direct);
        // A hidden copy: the address has to reach the envelope but not the headers, and both sides
        // are checked below.
        courrier.AjouterDestinataire(QStringLiteral("cache@lycee.fr"), TD::EnCopieCachee);
        // The line holding a single "." would end the SMTP data early if it were sent without
        // dot-stuffing.
        courrier.SetContenuHtml(TCourrierHtml::DebutHTML(courrier.Titre()) + QStringLiteral("<p>Élèves\r\n.\r\nà 18 h</p>\r\n")
                                + TCourrierHtml::FinHTML());
        QByteArray octets = PieceJointe();
        // QBuffer works on the array in place, so octets has to live as long as flux and is
        // declared before it.
        QBuffer flux(&octets);
        ASSERT_TRUE(flux.open(QIODevice::ReadOnly));
        courrier.AjouterPieceJointe(&flux, QStringLiteral("Emploi du temps.pdf"));
        const TStatutOu<QString> s = courrier.EntetesEtContenu(AParametres);
        ASSERT_TRUE(s) << s.Message().toStdString();
        const QString texte = s.Valeur();

        TCustomTraceur traceur;
        TClientSmtp client(AParametres, &traceur, OptionsTLS());
        TStatut e = client.DebutSessionSmtp();
        ASSERT_TRUE(e) << e.Message().toStdString() << "\n" << TexteTrace(traceur).toStdString();
        EXPECT_EQ(client.Chiffree(), AChiffre);
        const TStatutOu<QStringList> enveloppe = courrier.AdressesDestinataires();
        ASSERT_TRUE(enveloppe) << enveloppe.Message().toStdString();
        e = client.Envoyer(texte, enveloppe.Valeur());
        ASSERT_TRUE(e) << e.Message().toStdString() << "\n" << TexteTrace(traceur).toStdString();
        // The session is closed before the server's messages are read, so the whole dialogue, QUIT
        // included, is over by then.
        client.FinSessionSmtp();

        const QList<test::TMessageAiosmtpd> recus = FServeur->Messages();
        ASSERT_EQ(recus.size(), 1);
        EXPECT_EQ(recus[0].De, "vs@lycee.fr");
        // The envelope carries both addresses, the hidden one included; the comparison depends on
        // the order, in which "cache@" comes before "h.durand@" although it was added last.
        EXPECT_EQ(recus[0].Pour, (QStringList{"cache@lycee.fr", "h.durand@lycee.fr"}));
        EXPECT_EQ(recus[0].Identifiant, "vie.scolaire");
        EXPECT_EQ(recus[0].Chiffre, AChiffre);
        // The server undid the dot-stuffing: it has the message as written.
        EXPECT_EQ(recus[0].Contenu, texte.toLatin1());
        // Python's reader parses the mail independently of the code that built it, so an error
        // made in the same way on both sides cannot hide.
        const QJsonObject lu = test::LireCourrierAvecPython(recus[0].Contenu);
        ASSERT_TRUE(lu.value("erreur").toString().isEmpty()) << lu.value("erreur").toString().toStdString();
        EXPECT_TRUE(lu["defauts"].toArray().isEmpty());
        EXPECT_EQ(lu["sujet"].toString(), QStringLiteral("Réunion parents-professeurs de l'été"));
        // One entry only: the hidden recipient must not show up among the addresses read from the
        // message.
        ASSERT_EQ(lu["a"].toArray().size(), 1);
        EXPECT_EQ(lu["a"].toArray()[0].toArray(), (QJsonArray{QStringLiteral("Hélène Durand"), "h.durand@lycee.fr"}));
        const QJsonArray parties = lu["parties"].toArray();
        // The HTML text and the attachment, in that order: index 1 is the attachment in the checks
        // that follow.
        ASSERT_EQ(parties.size(), 2);
        EXPECT_TRUE(lu["html"].toObject()["texte"].toString().contains(QStringLiteral("Élèves\r\n.\r\nà 18 h")));
        // The blanks of "Emploi du temps.pdf" come back as underscores.
        EXPECT_EQ(parties[1].toObject()["nom"].toString(), "Emploi_du_temps.pdf");
        EXPECT_EQ(QByteArray::fromBase64(parties[1].toObject()["octets"].toString().toLatin1()), PieceJointe());

        const QString trace = TexteTrace(traceur);
        // One masked line for the user name and one for the password.
        EXPECT_EQ(trace.count(QStringLiteral(">> ****")), 2);
        EXPECT_FALSE(trace.contains(QStringLiteral("m0t-dé-passe")));
        // AUTH LOGIN sends both values in base64, which anyone can turn back into text, so the
        // encoded forms must be absent from the trace as well as the plain password.
        EXPECT_FALSE(trace.contains(QString::fromLatin1(QStringLiteral("m0t-dé-passe").toUtf8().toBase64())));
        EXPECT_FALSE(trace.contains(QString::fromLatin1(QByteArray("vie.scolaire").toBase64())));
        if (AChiffre) {
            EXPECT_TRUE(trace.contains(QStringLiteral("(Négociation TLS)")));
            EXPECT_TRUE(trace.contains(QStringLiteral("Info TLS : Protocole")));
            EXPECT_TRUE(trace.contains(QStringLiteral("  [TLS] >> ")));
            // The closing alert is the client's unless the server's came with its "221".
        }
    }
};

} // namespace

// The settings stay at their defaults for encryption: the client connects in clear and changes to
// TLS because the server offers STARTTLS.
TEST_F(ClientSmtpReel, StartTlsEtAuthLogin)
{
    Demarrer(TServeurAiosmtpdEssai::TypeMode::StartTls);
    EnvoyerEtRelire(Parametres(), true);
}

TEST_F(ClientSmtpReel, TLSImpliciteEtAuthLogin)
{
    Demarrer(TServeurAiosmtpdEssai::TypeMode::TLSImplicite);
    TypeParametresSmtp p = Parametres();
    // The handshake comes before the greeting here, so client and server have to agree on this
    // mode beforehand; no offer is read.
    p.TLSImplicite = true;
    EnvoyerEtRelire(p, true);
}

TEST_F(ClientSmtpReel, CommunicationNonChiffreeChoisie)
{
    Demarrer(TServeurAiosmtpdEssai::TypeMode::Clair);
    TypeParametresSmtp p = Parametres();
    // This choice is what lets AUTH LOGIN go over a clear connection; with authentication on and
    // no STARTTLS offered, the client would otherwise refuse to go on.
    p.IgnorerStartTls = true;
    EnvoyerEtRelire(p, false);
}

TEST_F(ClientSmtpReel, TesterLesParametres)
{
    Demarrer(TServeurAiosmtpdEssai::TypeMode::StartTls);
    {
        // Tester opens and closes its own session, so no call to DebutSessionSmtp or
        // FinSessionSmtp surrounds it.
        TClientSmtp client(Parametres(), nullptr, OptionsTLS());
        TStatut e = client.Tester();
        EXPECT_TRUE(e) << e.Message().toStdString();
    }
    // A wrong password: the server's refusal.
    TypeParametresSmtp p = Parametres();
    // Only the password changes, so the failure can come from nothing but the authentication.
    p.MotDePasse = QStringLiteral("faux");
    TCustomTraceur traceur;
    TClientSmtp client(p, &traceur, OptionsTLS());
    TStatut e = client.Tester();
    ASSERT_FALSE(e);
    // The server's own reply, code included, follows the client's fixed wording; the rest of its
    // text is left unchecked.
    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Echec de l'échange SMTP. Message du serveur : 535")))
        << e.Message().toStdString();
    EXPECT_FALSE(TexteTrace(traceur).contains(QStringLiteral("faux")));
    // Holds for both runs: Tester goes no further than MAIL FROM, so even the successful one
    // delivers nothing.
    EXPECT_TRUE(FServeur->Messages().isEmpty());
}

TEST_F(ClientSmtpReel, UnServeurQueLeSystemeNeConnaitPas)
{
    // The system's store does not know the test authority: the connection is refused, the
    // password never sent.
    Demarrer(TServeurAiosmtpdEssai::TypeMode::StartTls);
    TCustomTraceur traceur;
    // The TLS options are left out, so the test authority is not named to the client.
    TClientSmtp client(Parametres(), &traceur);
    TStatut e = client.DebutSessionSmtp();
    ASSERT_FALSE(e);
    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Impossible de sécuriser l'échange avec TLS (0x")))
        << e.Message().toStdString();
    // The handshake fails before authentication starts, so not even the AUTH command may appear.
    EXPECT_FALSE(TexteTrace(traceur).contains(QStringLiteral("AUTH")));
    client.FinSessionSmtp();
}

// A merged paragraph of 100 KB on one line: the server refuses a line over 998 octets, so the
// HTML part's lines are broken at blanks; the mail goes through and its reader finds the
// paragraph whole. A domain in another script goes in its ASCII form; a NUL in an address and a
// local part with accents are refused before anything is sent.
TEST_F(ClientSmtpReel, UnParagrapheDe100KoEtLesAdressesQueLeServeurPrend)
{
    Demarrer(TServeurAiosmtpdEssai::TypeMode::Clair);
    TypeParametresSmtp p = Parametres();
    p.IgnorerStartTls = true;
    QString paragraphe;
    // The number makes each group of words different, so a lost or repeated piece would show in
    // the final comparison. The loop stops at the first length of 102400 characters or more.
    for (int i = 0; paragraphe.size() < 100 * 1024; ++i)
        paragraphe += QStringLiteral("mot%1 élève ").arg(i);
    paragraphe = paragraphe.trimmed();
    TCourrierHtml courrier(QStringLiteral("Separateur-essai"));
    courrier.SetTitre(QStringLiteral("Long"));
    courrier.SetNomMailer(QStringLiteral("Orvanel"));
    courrier.SetIdentifiant(QStringLiteral("2@orvanel"));
    courrier.SetDateRfc822(TCourrierHtml::GetDateRfc822());
    courrier.AjouterDestinataire(QStringLiteral("helene@lycée.fr"), TD::Direct);
    courrier.SetContenuHtml(TCourrierHtml::DebutHTML(courrier.Titre()) + QStringLiteral("<p>") + paragraphe +
                            QStringLiteral("</p>") + TCourrierHtml::FinHTML());
    const TStatutOu<QString> s = courrier.EntetesEtContenu(p);
    ASSERT_TRUE(s) << s.Message().toStdString();
    // Latin-1 takes one byte for each character, so this size counts octets; the split has already
    // removed the CR LF, which the limit of 998 does not include.
    for (const QString& ligne : s.Valeur().split(QStringLiteral("\r\n")))
        ASSERT_LE(ligne.toLatin1().size(), 998);
    const TStatutOu<QStringList> enveloppe = courrier.AdressesDestinataires();
    ASSERT_TRUE(enveloppe) << enveloppe.Message().toStdString();
    // The accented domain is converted to its ASCII (Punycode) form, while the local part stays as
    // it was.
    EXPECT_EQ(enveloppe.Valeur(), QStringList{QStringLiteral("helene@xn--lyce-dpa.fr")});

    TCustomTraceur traceur;
    TClientSmtp client(p, &traceur, OptionsTLS());
    TStatut e = client.DebutSessionSmtp();
    ASSERT_TRUE(e) << e.Message().toStdString();
    e = client.Envoyer(s.Valeur(), enveloppe.Valeur());
    ASSERT_TRUE(e) << e.Message().toStdString() << "\n" << TexteTrace(traceur).toStdString();
    // Refused before a command: a NUL, accents before "@".
    for (const QString& mauvaise : {QStringLiteral("a") + QChar(0) + QStringLiteral("b@lycee.fr"), QStringLiteral("hélène@lycée.fr")}) {
        TStatut refus = client.Envoyer(s.Valeur(), {mauvaise});
        ASSERT_FALSE(refus);
        // A "?" would mean that the address had been through a lossy conversion before being
        // quoted in the refusal.
        EXPECT_FALSE(refus.Message().contains(QLatin1Char('?'))) << refus.Message().toStdString();
    }
    client.FinSessionSmtp();

    const QList<test::TMessageAiosmtpd> recus = FServeur->Messages();
    // Only the accepted message was delivered; the two refused addresses left nothing on the
    // server.
    ASSERT_EQ(recus.size(), 1);
    EXPECT_EQ(recus[0].Pour, QStringList{"helene@xn--lyce-dpa.fr"});
    const QJsonObject lu = test::LireCourrierAvecPython(recus[0].Contenu);
    ASSERT_TRUE(lu.value("erreur").toString().isEmpty()) << lu.value("erreur").toString().toStdString();
    // The reader's text holds the paragraph with line breaks where blanks were: white space alike.
    QString texte = lu["html"].toObject()["texte"].toString();
    // Lines are broken at blanks, so turning each CR LF back into one blank has to restore the
    // paragraph exactly.
    texte.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    EXPECT_TRUE(texte.contains(paragraphe)) << texte.left(200).toStdString();
}
