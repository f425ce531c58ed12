/*
 * Plays scripted SMTP dialogues between the client and a small server on the loopback, and checks
 * the answers of the client, the commands the server received and the trace. A scenario function
 * given to the server sends the greeting and then answers line by line, mostly through the
 * ordinary replies with a few lines overridden. The client runs in the test's thread while the
 * scenario runs in another, so a test generally closes the session and waits for the server before
 * it reads the recorded lines and messages. Pauses and time-outs are chosen against one another,
 * so changing one of them can change what a test proves.
 */
#include "mail/smtp/ClientSmtp.h"

#include "core/trace/Trace.h"
#include "mail/testing/ServeurSmtpEssai.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

using namespace orv;
using test::TConnexionSmtpEssai;
using test::TServeurSmtpEssai;

namespace {

// The port comes from the server, which must already be started. Authentication is off and
// encryption is left at its default; tests change single fields of the result.
TypeParametresSmtp Parametres(const TServeurSmtpEssai& AServeur)
{
    TypeParametresSmtp p;
    p.Confirmes = true;
    p.NomServeur = QStringLiteral("127.0.0.1");
    p.PortIpServeur = AServeur.Port();
    p.NomExpediteur = QStringLiteral("Vie scolaire");
    p.AdresseExpediteur = QStringLiteral("vs@lycee.fr");
    p.TimeOut = 5000;
    return p;
}

// Plain ASCII, CR LF line ends and no line starting with a dot: the client has nothing to convert
// or stuff, so the server must receive exactly this text.
const QString KMessage = QStringLiteral("Subject: essai\r\n\r\nBonjour.\r\n");

// The text traced so far, or an empty string when the tracer's stream is not a QBuffer.
QString Trace(TCustomTraceur& ATraceur)
{
    auto* flux = qobject_cast<QBuffer*>(ATraceur.Stream());
    return flux ? QString::fromUtf8(flux->data()) : QString();
}

// The commands received, each cut to its verb.
QList<QByteArray> Verbes(const TServeurSmtpEssai& AServeur)
{
    QList<QByteArray> r;
    for (const QByteArray& l : AServeur.Lignes())
        r << l.split(' ').first().split(':').first();
    return r;
}

} // namespace

TEST(ClientSmtp, UnProxyPuisLeServeurESMTP)
{
    // Both greetings in two reads, then in one.
    for (const bool uneLecture : {false, true}) {
        TServeurSmtpEssai serveur([uneLecture](TConnexionSmtpEssai& c) {
            if (uneLecture) {
                // Both replies arrive together: the client has to keep the second one for its next
                // read instead of dropping it with the first.
                c.Envoyer("220 proxy.lycee.fr SMTP Proxy\r\n220 mx.lycee.fr ESMTP Postfix\r\n");
            } else {
                c.Envoyer("220 proxy.lycee.fr SMTP Proxy\r\n");
                // The pause makes the second greeting arrive in a read of its own, after the
                // client has already handled the first.
                c.Pause(150);
                c.Envoyer("220 mx.lycee.fr ESMTP Postfix\r\n");
            }
            c.Dialoguer(TConnexionSmtpEssai::ReponsesOrdinaires());
        });
        ASSERT_TRUE(serveur.Demarrer());
        TCustomTraceur traceur;
        TClientSmtp client(Parametres(serveur), &traceur);
        TStatut e = client.DebutSessionSmtp();
        ASSERT_TRUE(e) << e.Message().toStdString();
        // Taken from the second greeting, as the proxy's did not announce ESMTP.
        EXPECT_TRUE(client.ESmtp());
        e = client.Envoyer(KMessage, {QStringLiteral("a@lycee.fr")});
        ASSERT_TRUE(e) << e.Message().toStdString();
        client.FinSessionSmtp();
        // Waits for the scenario to end before the lines and messages it recorded are read.
        ASSERT_TRUE(serveur.Attendre());
        // A single EHLO after both greetings, and no RSET, since nothing came before this first
        // message.
        EXPECT_EQ(Verbes(serveur), (QList<QByteArray>{"EHLO", "MAIL", "RCPT", "DATA", "QUIT"})) << uneLecture;
        EXPECT_EQ(serveur.Lignes()[1], "MAIL FROM: <vs@lycee.fr>");
        EXPECT_EQ(serveur.Lignes()[2], "RCPT TO: <a@lycee.fr>");
        EXPECT_EQ(serveur.Messages(), QList<QByteArray>{KMessage.toLatin1()});
        const QString trace = Trace(traceur);
        EXPECT_TRUE(trace.contains(QStringLiteral("<< 220 proxy.lycee.fr SMTP Proxy")));
        EXPECT_TRUE(trace.contains(QStringLiteral("<< 220 mx.lycee.fr ESMTP Postfix")));
        EXPECT_TRUE(trace.contains(QStringLiteral(">> MAIL FROM: <vs@lycee.fr>")));
    }
}

TEST(ClientSmtp, UnNomDeProxyQuiAnnonceESMTPNAttendPasDeSecondAccueil)
{
    TServeurSmtpEssai serveur([](TConnexionSmtpEssai& c) {
        // The host name contains "proxy", but the ESMTP in the same line shows that the real
        // server is already speaking.
        c.Envoyer("220 smtp-proxy.lycee.fr ESMTP\r\n");
        c.Dialoguer(TConnexionSmtpEssai::ReponsesOrdinaires());
    });
    ASSERT_TRUE(serveur.Demarrer());
    TypeParametresSmtp p = Parametres(serveur);
    p.TimeOut = 3000;
    TClientSmtp client(p);
    QElapsedTimer t;
    t.start();
    TStatut e = client.DebutSessionSmtp();
    ASSERT_TRUE(e) << e.Message().toStdString();
    // Well under the time-out of 3000 ms: a client waiting for a second greeting would use up that
    // time and then fail.
    EXPECT_LT(t.elapsed(), 2000);
    client.FinSessionSmtp();
    ASSERT_TRUE(serveur.Attendre());
    EXPECT_EQ(Verbes(serveur), (QList<QByteArray>{"EHLO", "QUIT"}));
}

TEST(ClientSmtp, SansESMTPHeloEtJamaisStartTls)
{
    TServeurSmtpEssai serveur([](TConnexionSmtpEssai& c) {
        c.Envoyer("220 mx.lycee.fr Microsoft SMTP Service ready\r\n");
        c.Dialoguer([](const QByteArray& l) -> QByteArray {
            // The reply to HELO contains the word STARTTLS on purpose. Without ESMTP the client
            // must not take it for an offer, so no STARTTLS may follow.
            if (l.startsWith("HELO"))
                return "250 mx.lycee.fr STARTTLS\r\n";
            return TConnexionSmtpEssai::ReponsesOrdinaires()(l);
        });
    });
    ASSERT_TRUE(serveur.Demarrer());
    TClientSmtp client(Parametres(serveur));
    TStatut e = client.DebutSessionSmtp();
    ASSERT_TRUE(e) << e.Message().toStdString();
    EXPECT_FALSE(client.ESmtp());
    EXPECT_TRUE(client.Envoyer(KMessage, {QStringLiteral("a@lycee.fr")}));
    client.FinSessionSmtp();
    ASSERT_TRUE(serveur.Attendre());
    // HELO takes the place of EHLO, and the message then goes through in the usual order.
    EXPECT_EQ(Verbes(serveur), (QList<QByteArray>{"HELO", "MAIL", "RCPT", "DATA", "QUIT"}));
    EXPECT_FALSE(client.Chiffree());
}

TEST(ClientSmtp, DesReponsesSurPlusieursLectures)
{
    // A greeting and an EHLO reply each cut in two reads, the first part holding only
    // continuation lines; and a server that offers STARTTLS to settings that refuse it.
    TServeurSmtpEssai serveur([](TConnexionSmtpEssai& c) {
        // The hyphen after the code marks a line with more to follow; only "220 " with a blank
        // ends the reply. The client has to keep waiting through the pause.
        c.Envoyer("220-mx.lycee.fr ESMTP\r\n");
        c.Pause(150);
        c.Envoyer("220 bienvenue\r\n");
        (void)c.LireLigne();
        // STARTTLS is offered in the first of three parts, so the offer has to be gathered from
        // the whole reply and not from its last read.
        c.Envoyer("250-mx.lycee.fr\r\n250-STARTTLS\r\n");
        c.Pause(150);
        c.Envoyer("250-SIZE 10240000\r\n");
        c.Pause(150);
        c.Envoyer("250 8BITMIME\r\n");
        c.Dialoguer(TConnexionSmtpEssai::ReponsesOrdinaires());
    });
    ASSERT_TRUE(serveur.Demarrer());
    TypeParametresSmtp p = Parametres(serveur);
    // The offer is there but the settings refuse it, so the session stays in clear and no STARTTLS
    // command is sent.
    p.IgnorerStartTls = true;
    TClientSmtp client(p);
    TStatut e = client.DebutSessionSmtp();
    ASSERT_TRUE(e) << e.Message().toStdString();
    // Replies shifted by one would fail here: DATA would read RCPT's reply.
    e = client.Envoyer(KMessage, {QStringLiteral("a@lycee.fr")});
    ASSERT_TRUE(e) << e.Message().toStdString();
    client.FinSessionSmtp();
    ASSERT_TRUE(serveur.Attendre());
    EXPECT_EQ(Verbes(serveur), (QList<QByteArray>{"EHLO", "MAIL", "RCPT", "DATA", "QUIT"}));
    EXPECT_FALSE(client.Chiffree());
}

TEST(ClientSmtp, UnDestinataireRefusePuisLeMessageSuivant)
{
    TServeurSmtpEssai serveur([](TConnexionSmtpEssai& c) {
        c.Envoyer("220 mx.lycee.fr ESMTP\r\n");
        c.Dialoguer([](const QByteArray& l) -> QByteArray {
            if (l.startsWith("RCPT") && l.contains("inconnu"))
                return "550 5.1.1 <" + l.mid(10, l.size() - 11) + ">: Recipient address rejected\r\n";
            return TConnexionSmtpEssai::ReponsesOrdinaires()(l);
        });
    });
    ASSERT_TRUE(serveur.Demarrer());
    TCustomTraceur traceur;
    TClientSmtp client(Parametres(serveur), &traceur);
    ASSERT_TRUE(client.DebutSessionSmtp());

    // The refusal comes after MAIL was accepted, so the server is left in the middle of a
    // transaction that the next message has to reset.
    TStatut e = client.Envoyer(KMessage, {QStringLiteral("inconnu@lycee.fr")});
    ASSERT_FALSE(e);
    EXPECT_FALSE(client.Interrompu());
    // The failure has two parts: the recipient first, then the server's reply as it was sent.
    EXPECT_EQ(e.Message(), QStringLiteral("Le courrier électronique n'a pas pu être délivré à inconnu@lycee.fr.\r\n"
                                                 "Echec de l'échange SMTP. Message du serveur : 550 5.1.1 "
                                                 "<inconnu@lycee.fr>: Recipient address rejected"));
    EXPECT_TRUE(Trace(traceur).contains(QStringLiteral("Exception : Le courrier électronique n'a pas pu être délivré")));
    // Several recipients are each named on a line of their own.
    e = client.Envoyer(KMessage, {QStringLiteral("a@lycee.fr"), QStringLiteral("inconnu2@lycee.fr")});
    ASSERT_FALSE(e);
    // The first address was accepted by the server but is named too: DATA was never sent, so
    // neither recipient got the message.
    EXPECT_TRUE(e.Message().startsWith(
        QStringLiteral("Le courrier électronique n'a pas pu être délivré à :\r\n\ta@lycee.fr\r\n\tinconnu2@lycee.fr\r\n")));
    // The next message still goes, after RSET.
    e = client.Envoyer(KMessage, {QStringLiteral("b@lycee.fr")});
    ASSERT_TRUE(e) << e.Message().toStdString();
    client.FinSessionSmtp();
    ASSERT_TRUE(serveur.Attendre());
    // RSET comes only before a message that follows a failed one. The second message gets as far
    // as two RCPT, and DATA appears once, for the third.
    EXPECT_EQ(Verbes(serveur), (QList<QByteArray>{"EHLO", "MAIL", "RCPT", "RSET", "MAIL", "RCPT", "RCPT", "RSET", "MAIL",
                                                  "RCPT", "DATA", "QUIT"}));
    EXPECT_EQ(serveur.Messages().size(), 1);
}

TEST(ClientSmtp, PointsEnDebutDeLigneEtFinsDeLigneNues)
{
    TServeurSmtpEssai serveur([](TConnexionSmtpEssai& c) {
        c.Envoyer("220 mx.lycee.fr ESMTP\r\n");
        c.Dialoguer(TConnexionSmtpEssai::ReponsesOrdinaires());
    });
    ASSERT_TRUE(serveur.Demarrer());
    TClientSmtp client(Parametres(serveur));
    ASSERT_TRUE(client.DebutSessionSmtp());
    // Mixes the cases: a dot after CR LF, a lone dot between bare LFs, a line already starting
    // with two dots, a bare CR, and no line end at the finish.
    const QString texte = QStringLiteral("Subject: points\r\n\r\n.une ligne\n.\nsuite\r\n..deux\rfin é");
    TStatut e = client.Envoyer(texte, {QStringLiteral("a@lycee.fr")});
    ASSERT_TRUE(e) << e.Message().toStdString();
    client.FinSessionSmtp();
    ASSERT_TRUE(serveur.Attendre());
    // As received, before the final "." (the stuffing is the server's to undo); a character
    // beyond ASCII travels as "?".
    ASSERT_EQ(serveur.Messages().size(), 1);
    // Each line that starts with a dot has gained one: "." became ".." and "..deux" became
    // "...deux". The bare LF and CR became CR LF, and one was added at the end. The lone dot is
    // recognised as a line only because the line ends are converted first.
    EXPECT_EQ(serveur.Messages()[0].toStdString(), "Subject: points\r\n\r\n..une ligne\r\n..\r\nsuite\r\n...deux\r\nfin ?\r\n");
}

TEST(ClientSmtp, DelaiDepasse)
{
    TServeurSmtpEssai serveur([](TConnexionSmtpEssai& c) {
        c.Envoyer("220 mx.lycee.fr ESMTP\r\n");
        (void)c.LireLigne(); // EHLO, never answered
        c.Pause(3000);
    });
    ASSERT_TRUE(serveur.Demarrer());
    TypeParametresSmtp p = Parametres(serveur);
    // Far shorter than the server's pause of 3000 ms, so the client's own timer ends the wait and
    // not a closed connection.
    p.TimeOut = 300;
    TCustomTraceur traceur;
    TClientSmtp client(p, &traceur);
    QElapsedTimer t;
    t.start();
    TStatut e = client.DebutSessionSmtp();
    ASSERT_FALSE(e);
    // The lower bound shows that the client really waited for its time-out; the upper one, below
    // the server's pause, that it did not wait for the server.
    EXPECT_GE(t.elapsed(), 300);
    EXPECT_LT(t.elapsed(), 2500);
    // A time-out is an error and must not be taken for a cancellation by the user.
    EXPECT_FALSE(client.Interrompu());
    EXPECT_EQ(e.Message(), QStringLiteral("Délai d'attente dépassé, le serveur SMTP n'a pas répondu."));
    // The failure is written to the trace as well as returned.
    EXPECT_TRUE(Trace(traceur).contains(QStringLiteral("Exception : Délai d'attente dépassé")));
}

// DebutSessionSmtp blocks this thread, so the timer set for 200 ms can only fire because the wait
// runs an event loop. That is also how a button on a screen would reach Interrompre.
TEST(ClientSmtp, UneAnnulationPendantUneAttente)
{
    TServeurSmtpEssai serveur([](TConnexionSmtpEssai& c) {
        c.Envoyer("220 mx.lycee.fr ESMTP\r\n");
        (void)c.LireLigne();
        c.Pause(3000);
    });
    ASSERT_TRUE(serveur.Demarrer());
    TypeParametresSmtp p = Parametres(serveur);
    p.TimeOut = 0; // no limit: only the cancel ends the wait
    TClientSmtp client(p);
    // A handler of the screens runs during the wait and cancels.
    QTimer::singleShot(200, [&client] { client.Interrompre(); });
    QElapsedTimer t;
    t.start();
    TStatut e = client.DebutSessionSmtp();
    ASSERT_FALSE(e);
    // Shorter than the server's pause of 3000 ms: the cancel itself ended the wait, not the end of
    // the scenario.
    EXPECT_LT(t.elapsed(), 2500);
    EXPECT_EQ(e.Message(), QStringLiteral("L'envoi d'un courrier électronique a été interrompu."));
    EXPECT_TRUE(client.Interrompu());
    // Once cancelled, the client sends nothing more.
    e = client.Envoyer(KMessage, {QStringLiteral("a@lycee.fr")});
    ASSERT_FALSE(e);
    // The flag stays set after the cancel, so the later failure is still reported as a
    // cancellation.
    EXPECT_TRUE(client.Interrompu());
    client.FinSessionSmtp();
    // Neither MAIL nor QUIT was sent: after a cancel, FinSessionSmtp closes without a command.
    EXPECT_EQ(Verbes(serveur), QList<QByteArray>{"EHLO"});
}

TEST(ClientSmtp, SansDestinataireRienNEstEnvoye)
{
    TServeurSmtpEssai serveur([](TConnexionSmtpEssai& c) {
        c.Envoyer("220 mx.lycee.fr ESMTP\r\n");
        c.Dialoguer(TConnexionSmtpEssai::ReponsesOrdinaires());
    });
    ASSERT_TRUE(serveur.Demarrer());
    TypeParametresSmtp p = Parametres(serveur);
    // This sender belongs to the internal domain, which is what brings the confirmation callback
    // into play; the other tests use an outside sender and get no question.
    p.AdresseExpediteur = QStringLiteral("support@sarvex.fr");
    TClientSmtp client(p);
    QStringList questions;
    // Refuses every recipient it is asked about and records title and question, joined by "|", so
    // both can be compared in one string.
    client.DefinirConfirmationEnvoiInterne([&questions](const QString& ATitre, const QString& AQuestion) {
        questions << ATitre + QLatin1Char('|') + AQuestion;
        return false;
    });
    ASSERT_TRUE(client.DebutSessionSmtp());
    // Every outside recipient refused by the user: no command is sent.
    TStatut e = client.Envoyer(KMessage, {QStringLiteral("a@lycee.fr"), QStringLiteral("b@college.fr")});
    ASSERT_FALSE(e);
    EXPECT_EQ(e.Message(), QStringLiteral("Impossible d'envoyer un courrier électronique sans destinataire."));
    // One question for each outside recipient, in the order of the list; refusing the first does
    // not stop the second from being asked.
    EXPECT_EQ(questions, (QStringList{QStringLiteral("Message interne : confirmation d'envoi d'un courrier électronique|"
                                                     "Veuillez confirmer ou annuler l'envoi d'un courrier électronique à "
                                                     "a@lycee.fr (hors du domaine sarvex)"),
                                      QStringLiteral("Message interne : confirmation d'envoi d'un courrier électronique|"
                                                     "Veuillez confirmer ou annuler l'envoi d'un courrier électronique à "
                                                     "b@college.fr (hors du domaine sarvex)")}));
    // An empty list fails as well, like a list emptied by the refusals.
    EXPECT_FALSE(client.Envoyer(KMessage, {}));
    // A recipient inside the domain is kept without a question.
    questions.clear();
    e = client.Envoyer(KMessage, {QStringLiteral("a@lycee.fr"), QStringLiteral("dev@sarvex.fr")});
    ASSERT_TRUE(e) << e.Message().toStdString();
    EXPECT_EQ(questions.size(), 1);
    client.FinSessionSmtp();
    ASSERT_TRUE(serveur.Attendre());
    // mid(1) skips the EHLO line. No RSET appears, because the two earlier failures came before
    // any command and left no transaction open.
    EXPECT_EQ(serveur.Lignes().mid(1), (QList<QByteArray>{"MAIL FROM: <support@sarvex.fr>", "RCPT TO: <dev@sarvex.fr>",
                                                         "DATA", "QUIT"}));
}

TEST(ClientSmtp, UneAdresseNeFaitPasDeCommande)
{
    TServeurSmtpEssai serveur([](TConnexionSmtpEssai& c) {
        c.Envoyer("220 mx.lycee.fr ESMTP\r\n");
        c.Dialoguer(TConnexionSmtpEssai::ReponsesOrdinaires());
    });
    ASSERT_TRUE(serveur.Demarrer());
    TClientSmtp client(Parametres(serveur));
    ASSERT_TRUE(client.DebutSessionSmtp());
    // Three ways out of the address field: a full extra command after ">" and CR LF, a bare LF,
    // and the angle brackets themselves.
    for (const QString& a : {QStringLiteral("a@lycee.fr>\r\nRCPT TO:<espion@ailleurs.fr"), QStringLiteral("a@lycee.fr\nDATA"),
                             QStringLiteral("<a@lycee.fr>")}) {
        // The valid address comes first, which shows that the whole list is checked before MAIL
        // FROM: one bad address fails the message for all.
        TStatut e = client.Envoyer(KMessage, {QStringLiteral("b@lycee.fr"), a});
        ASSERT_FALSE(e);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("ne peut être donnée au serveur SMTP"))) << a.toStdString();
    }
    client.FinSessionSmtp();
    ASSERT_TRUE(serveur.Attendre());
    // None of the three attempts sent a command, yet the connection stayed usable enough for QUIT.
    EXPECT_EQ(Verbes(serveur), (QList<QByteArray>{"EHLO", "QUIT"}));
}

TEST(ClientSmtp, AuthentificationEnClairSeulementQuandElleEstChoisie)
{
    // Shared by both servers, so the two halves differ only in the client's settings. The user
    // name and password are recognised in their base64 form alone; any other line gets the
    // ordinary reply.
    auto scenario = [](TConnexionSmtpEssai& c) {
        c.Envoyer("220 mx.lycee.fr ESMTP\r\n");
        c.Dialoguer([](const QByteArray& l) -> QByteArray {
            if (l == "AUTH LOGIN")
                return "334 VXNlcm5hbWU6\r\n";
            if (l == QByteArray("vie.scolaire").toBase64())
                return "334 UGFzc3dvcmQ6\r\n";
            if (l == QByteArray("m0t-dé-passe").toBase64())
                return "235 2.7.0 Authentication successful\r\n";
            return TConnexionSmtpEssai::ReponsesOrdinaires()(l);
        });
    };
    TServeurSmtpEssai serveur(scenario);
    ASSERT_TRUE(serveur.Demarrer());
    TypeParametresSmtp p = Parametres(serveur);
    p.AvecAuthentification = true;
    p.Identifiant = QStringLiteral("vie.scolaire");
    p.MotDePasse = QStringLiteral("m0t-dé-passe");
    {
        // Encrypted on the server's offer, and the server offers nothing: the password stays home.
        TCustomTraceur traceur;
        // IgnorerStartTls is left at its default, so the client counts on an offer of STARTTLS
        // that this server's EHLO reply does not make.
        TClientSmtp client(p, &traceur);
        TStatut e = client.DebutSessionSmtp();
        ASSERT_FALSE(e);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("ne propose pas STARTTLS"))) << e.Message().toStdString();
        client.FinSessionSmtp();
        ASSERT_TRUE(serveur.Attendre());
        // AUTH was never sent. The refusal is the client's own decision, so the connection is
        // still up and QUIT goes through.
        EXPECT_EQ(Verbes(serveur), (QList<QByteArray>{"EHLO", "QUIT"}));
    }
    // "Not encrypted", chosen in the settings: AUTH LOGIN in clear, never traced.
    TServeurSmtpEssai serveur2(scenario);
    ASSERT_TRUE(serveur2.Demarrer());
    p.PortIpServeur = serveur2.Port();
    // With the new port, the only setting changed from the refused attempt: this explicit choice
    // is what allows the password over a clear connection.
    p.IgnorerStartTls = true;
    TCustomTraceur traceur;
    TClientSmtp client(p, &traceur);
    TStatut e = client.DebutSessionSmtp();
    ASSERT_TRUE(e) << e.Message().toStdString();
    client.FinSessionSmtp();
    ASSERT_TRUE(serveur2.Attendre());
    // mid(1, 3) skips EHLO and takes the three lines of the authentication: the server did receive
    // the real values that the trace hides.
    EXPECT_EQ(serveur2.Lignes().mid(1, 3), (QList<QByteArray>{"AUTH LOGIN", QByteArray("vie.scolaire").toBase64(),
                                                             QByteArray("m0t-dé-passe").toBase64()}));
    const QString trace = Trace(traceur);
    // Two masked lines, for the user name and the password; the AUTH LOGIN command before them
    // holds no secret and stays readable.
    EXPECT_EQ(trace.count(QStringLiteral(">> ****")), 2);
    EXPECT_TRUE(trace.contains(QStringLiteral(">> AUTH LOGIN")));
    for (const QString& secret : {QStringLiteral("vie.scolaire"), QStringLiteral("m0t-dé-passe")}) {
        EXPECT_FALSE(trace.contains(secret));
        // Base64 hides nothing, so the encoded form must be absent from the trace too.
        EXPECT_FALSE(trace.contains(QString::fromLatin1(secret.toUtf8().toBase64())));
    }
}

TEST(ClientSmtp, AccueilRefuseEtServeurAbsent)
{
    TServeurSmtpEssai serveur([](TConnexionSmtpEssai& c) {
        // A refusal in place of the 220 greeting: the session fails with the server's reply as the
        // reason, without naming a recipient since no message was being sent.
        c.Envoyer("554 5.3.2 Service indisponible\r\n");
        c.Dialoguer(TConnexionSmtpEssai::ReponsesOrdinaires());
    });
    ASSERT_TRUE(serveur.Demarrer());
    TClientSmtp client(Parametres(serveur));
    TStatut e = client.DebutSessionSmtp();
    ASSERT_FALSE(e);
    EXPECT_EQ(e.Message(), QStringLiteral("Echec de l'échange SMTP. Message du serveur : 554 5.3.2 Service indisponible"));
    client.FinSessionSmtp();

    // A port nobody listens on: the socket's error.
    TypeParametresSmtp p = Parametres(serveur);
    {
        // Borrows a port number: the server takes one, and the end of the block destroys it before
        // the client connects, so the port is left with no listener.
        TServeurSmtpEssai libre({});
        ASSERT_TRUE(libre.Demarrer());
        p.PortIpServeur = libre.Port();
    }
    TClientSmtp absent(p);
    e = absent.DebutSessionSmtp();
    ASSERT_FALSE(e);
    // Only the beginning is compared, as the code and text that follow depend on the socket error.
    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Erreur socket asynchrone "))) << e.Message().toStdString();
    EXPECT_FALSE(absent.Interrompu());
}

// A server answering in UTF-8 ("refusée") is read as it wrote, not "refus??"; a closed port is
// told in French.
TEST(ClientSmtp, LaReponseDuServeurEnUtf8EtLesErreursDeSocketEnFrancais)
{
    TServeurSmtpEssai serveur([](TConnexionSmtpEssai& c) {
        c.Envoyer("220 mx.lycee.fr ESMTP\r\n");
        c.Dialoguer([](const QByteArray& l) -> QByteArray {
            // The accented letter takes two bytes in UTF-8, so a reader that took each byte for a
            // character would show two wrong ones.
            if (l.startsWith("RCPT"))
                return QStringLiteral("550 5.1.1 Adresse refusée\r\n").toUtf8();
            return TConnexionSmtpEssai::ReponsesOrdinaires()(l);
        });
    });
    ASSERT_TRUE(serveur.Demarrer());
    TClientSmtp client(Parametres(serveur));
    ASSERT_TRUE(client.DebutSessionSmtp());
    TStatut e = client.Envoyer(KMessage, {QStringLiteral("a@lycee.fr")});
    ASSERT_FALSE(e);
    // The end is compared because the message begins with the line that names the recipient.
    EXPECT_TRUE(e.Message().endsWith(QStringLiteral("550 5.1.1 Adresse refusée"))) << e.Message().toStdString();
    client.FinSessionSmtp();

    TypeParametresSmtp p = Parametres(serveur);
    {
        // As above, a server that lives only for this block leaves a port where the connection is
        // refused.
        TServeurSmtpEssai libre({});
        ASSERT_TRUE(libre.Demarrer());
        p.PortIpServeur = libre.Port();
    }
    TClientSmtp absent(p);
    e = absent.DebutSessionSmtp();
    ASSERT_FALSE(e);
    // The French reason is looked for inside the message, since other text stands before it.
    EXPECT_TRUE(e.Message().contains(QStringLiteral("le serveur de messagerie refuse la connexion")))
        << e.Message().toStdString();
}

// A server that drops the line at any step of a message, the last reply not given: the message is
// never reported as delivered, its recipient is named and the reason is the closed connection.
TEST(ClientSmtp, UnServeurQuiCoupeLaLigneNeDelivreRien)
{
    // Each value is the point where the server stops answering: AvantMail after reading MAIL,
    // ApresRcpt after reading RCPT, PendantDonnees after its 354 without reading the data,
    // ApresDonnees after reading all the data but before its last reply.
    enum class Coupure { AvantMail, ApresRcpt, PendantDonnees, ApresDonnees };
    for (const Coupure coupure : {Coupure::AvantMail, Coupure::ApresRcpt, Coupure::PendantDonnees, Coupure::ApresDonnees}) {
        TServeurSmtpEssai serveur([coupure](TConnexionSmtpEssai& c) {
            c.Envoyer("220 mx.lycee.fr ESMTP\r\n");
            (void)c.LireLigne();
            // STARTTLS is not offered, which is accepted here because these settings use no
            // authentication.
            c.Envoyer("250-mx.lycee.fr\r\n250 8BITMIME\r\n");
            const QByteArray mail = c.LireLigne();
            if (coupure != Coupure::AvantMail) {
                c.Envoyer("250 2.1.0 Ok\r\n");
                (void)c.LireLigne();
                if (coupure != Coupure::ApresRcpt) {
                    c.Envoyer("250 2.1.5 Ok\r\n");
                    (void)c.LireLigne();
                    c.Envoyer("354 End data with <CR><LF>.<CR><LF>\r\n");
                    if (coupure == Coupure::ApresDonnees)
                        (void)c.LireDonnees();
                }
            }
            (void)mail;
            // Reached in all four cases, with the client still waiting for a reply or writing its
            // data.
            c.Fermer();
        });
        ASSERT_TRUE(serveur.Demarrer());
        TClientSmtp client(Parametres(serveur));
        ASSERT_TRUE(client.DebutSessionSmtp());
        // 200000 characters on one line, used for PendantDonnees only, give the client a lot to
        // write to a server that reads none of it.
        const QString texte = QStringLiteral("Subject: essai\r\n\r\n") + QString(200000, QLatin1Char('x')) + QStringLiteral("\r\n");
        const TStatut e = client.Envoyer(coupure == Coupure::PendantDonnees ? texte : KMessage, {QStringLiteral("a@lycee.fr")});
        // ApresDonnees is the subtle case: the server holds the complete text, but without its
        // final reply the message must count as not delivered.
        ASSERT_FALSE(e) << int(coupure);
        EXPECT_FALSE(client.Interrompu()) << int(coupure);
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Le courrier électronique n'a pas pu être délivré à a@lycee.fr.\r\n")))
            << int(coupure) << " " << e.Message().toStdString();
        // The reason has to be the closed connection at every step, whether the client noticed it
        // while reading or while writing.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("le serveur de messagerie a fermé la connexion")))
            << int(coupure) << " " << e.Message().toStdString();
        // The client has to notice the loss by itself, before any further call.
        EXPECT_FALSE(client.Connectee()) << int(coupure);
        // The next message on the dead line fails as well, and closing raises nothing.
        EXPECT_FALSE(client.Envoyer(KMessage, {QStringLiteral("b@lycee.fr")})) << int(coupure);
        client.FinSessionSmtp();
        ASSERT_TRUE(serveur.Attendre());
    }
}

// A reply that comes after the time-out would be read as the reply to the next command: once a
// wait has timed out the connection is given up, and the next message fails without a command.
TEST(ClientSmtp, ApresUnDelaiDepasseLaConnexionEstAbandonnee)
{
    TServeurSmtpEssai serveur([](TConnexionSmtpEssai& c) {
        c.Envoyer("220 mx.lycee.fr ESMTP\r\n");
        // Declared outside the reply function and captured by reference, so the change made at the
        // first RCPT is still seen at the later lines.
        bool premier = true;
        c.Dialoguer([&premier](const QByteArray& l) -> QByteArray {
            // The first RCPT is answered late, then everything as usual.
            if (l.startsWith("RCPT") && premier) {
                premier = false;
                // Five times the client's time-out of 300 ms: the reply is sent long after the
                // client has stopped waiting for it.
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            }
            return TConnexionSmtpEssai::ReponsesOrdinaires()(l);
        });
    });
    ASSERT_TRUE(serveur.Demarrer());
    TypeParametresSmtp p = Parametres(serveur);
    p.TimeOut = 300;
    TClientSmtp client(p);
    ASSERT_TRUE(client.DebutSessionSmtp());
    TStatut e = client.Envoyer(KMessage, {QStringLiteral("a@lycee.fr")});
    ASSERT_FALSE(e);
    EXPECT_EQ(e.Message(), QStringLiteral("Le courrier électronique n'a pas pu être délivré à a@lycee.fr.\r\n"
                                          "Délai d'attente dépassé, le serveur SMTP n'a pas répondu."));
    // The time-out alone closed the connection; the server had not dropped it.
    EXPECT_FALSE(client.Connectee());
    e = client.Envoyer(KMessage, {QStringLiteral("b@lycee.fr")});
    ASSERT_FALSE(e);
    // The second message gets the reason kept from the first failure, but under its own
    // recipient's name.
    EXPECT_EQ(e.Message(), QStringLiteral("Le courrier électronique n'a pas pu être délivré à b@lycee.fr.\r\n"
                                          "Délai d'attente dépassé, le serveur SMTP n'a pas répondu."));
    client.FinSessionSmtp();
    ASSERT_TRUE(serveur.Attendre());
    // After the first RCPT nothing more was sent: no RSET or MAIL for the second message, and no
    // QUIT from FinSessionSmtp.
    EXPECT_EQ(Verbes(serveur), (QList<QByteArray>{"EHLO", "MAIL", "RCPT"}));
    EXPECT_TRUE(serveur.Messages().isEmpty());
}
