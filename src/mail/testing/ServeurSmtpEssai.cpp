/*
 * Plays a scenario written by the test against a single SMTP client, in a thread of the server's
 * own. Boucle accepts the connection, wraps it in a TConnexionSmtpEssai and runs the scenario on
 * it. The connection keeps the bytes not yet consumed, and adds each line and message it extracts
 * to the server's lists, which the test reads as copies under the same mutex. FArret asks the
 * thread to stop, and FTermine tells the test that it has nothing more to play.
 */
#include "mail/testing/ServeurSmtpEssai.h"

#include "platform/rtl/Possede.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <chrono>

namespace orv::test {

namespace {

// Milliseconds. In the read methods it bounds the whole line or message, since their timers are
// not restarted by partial data.
constexpr int KSilenceMax = 10000;

} // namespace

// Flushing and waiting push the bytes out before returning. Without this, two sends separated by a
// Pause could leave together and the client would not see the cut.
void TConnexionSmtpEssai::Envoyer(const QByteArray& AOctets)
{
    FSocket.write(AOctets);
    FSocket.flush();
    FSocket.waitForBytesWritten(2000);
}

void TConnexionSmtpEssai::Pause(int AMillisecondes)
{
    QElapsedTimer t;
    t.start();
    // Sleeps in short steps so that stopping the server also ends a long pause.
    while (!FServeur.Arrete() && t.elapsed() < AMillisecondes)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// True also when nothing came within 50 ms: the callers loop and check the time and the stop flag
// themselves. False means disconnected with nothing left to read.
bool TConnexionSmtpEssai::Remplir()
{
    if (FSocket.bytesAvailable() == 0 && !FSocket.waitForReadyRead(50))
        if (FSocket.state() != QAbstractSocket::ConnectedState)
            return false;
    FRecu += FSocket.readAll();
    return true;
}

QByteArray TConnexionSmtpEssai::LireLigne()
{
    QElapsedTimer t;
    t.start();
    while (!FServeur.Arrete() && t.elapsed() < KSilenceMax) {
        // The buffer is searched before the socket is read, so that commands sent together come
        // out one at a time, in order.
        const qsizetype fin = FRecu.indexOf("\r\n");
        if (fin >= 0) {
            const QByteArray ligne = FRecu.left(fin);
            FRecu.remove(0, fin + 2);
            // Held only to record the line, not while waiting, so the test can read the lists
            // during a silence.
            std::lock_guard<std::mutex> l(FServeur.FVerrou);
            FServeur.FLignes << ligne;
            return ligne;
        }
        if (!Remplir())
            break;
    }
    return {};
}

QByteArray TConnexionSmtpEssai::LireDonnees()
{
    QElapsedTimer t;
    t.start();
    while (!FServeur.Arrete() && t.elapsed() < KSilenceMax) {
        const QByteArray fin = "\r\n.\r\n";
        // -1 means the end has not arrived. -2 marks an empty message, whose final dot comes first
        // with no line end before it. For "Hi\r\n.\r\n" the position is 2: the message keeps 4
        // bytes, "Hi" and its line end, and 7 bytes leave the buffer.
        const qsizetype p = FRecu.startsWith(".\r\n") ? -2 : FRecu.indexOf(fin);
        if (p != -1) {
            const QByteArray message = p < 0 ? QByteArray() : FRecu.left(p + 2);
            FRecu.remove(0, p < 0 ? 3 : p + fin.size());
            std::lock_guard<std::mutex> l(FServeur.FVerrou);
            FServeur.FMessages << message;
            return message;
        }
        if (!Remplir())
            break;
    }
    return {};
}

void TConnexionSmtpEssai::Dialoguer(const TReponses& AReponses)
{
    while (!FServeur.Arrete()) {
        const QByteArray ligne = LireLigne();
        // An empty line from the client ends the dialogue too, since LireLigne gives the same
        // result for it as for a closed connection.
        if (ligne.isEmpty())
            return;
        // Sent as it stands, so the reply must carry its own line ends.
        const QByteArray reponse = AReponses(ligne);
        if (!reponse.isEmpty())
            Envoyer(reponse);
        const QByteArray verbe = ligne.left(4).toUpper();
        // The message is read only if the reply invited it. After a refusal such as "554", the
        // next bytes are commands again; after "354" they must be taken here, or LireLigne would
        // record the message as commands.
        if (verbe == "DATA" && reponse.startsWith("354")) {
            LireDonnees();
            Envoyer("250 2.0.0 Ok: queued\r\n");
        } else if (verbe == "QUIT") {
            Fermer();
            return;
        }
    }
}

// The answers keep no state, so the order of the commands is not checked. Commands not listed,
// AUTH and STARTTLS among them, get the 502.
TConnexionSmtpEssai::TReponses TConnexionSmtpEssai::ReponsesOrdinaires()
{
    return [](const QByteArray& ALigne) -> QByteArray {
        const QByteArray verbe = ALigne.left(4).toUpper();
        if (verbe == "EHLO")
            return "250-mx.essai\r\n250-SIZE 10240000\r\n250 8BITMIME\r\n";
        if (verbe == "HELO")
            return "250 mx.essai\r\n";
        if (verbe == "MAIL" || verbe == "RCPT" || verbe == "RSET")
            return "250 2.1.0 Ok\r\n";
        if (verbe == "DATA")
            return "354 End data with <CR><LF>.<CR><LF>\r\n";
        if (verbe == "QUIT")
            return "221 2.0.0 Bye\r\n";
        return "502 5.5.2 Error: command not recognized\r\n";
    };
}

void TConnexionSmtpEssai::Fermer()
{
    FSocket.disconnectFromHost();
    if (FSocket.state() != QAbstractSocket::UnconnectedState)
        FSocket.waitForDisconnected(1000);
}

TServeurSmtpEssai::TServeurSmtpEssai(TScenario AScenario) : FScenario(std::move(AScenario)) {}

TServeurSmtpEssai::~TServeurSmtpEssai()
{
    FArret = true;
    if (FThread.joinable())
        FThread.join();
}

bool TServeurSmtpEssai::Demarrer()
{
    std::atomic<int> port{0};
    FThread = std::thread([this, &port] { Boucle(&port); });
    QElapsedTimer t;
    t.start();
    while (port == 0 && t.elapsed() < 5000)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    FPort = uint16_t(std::max(0, port.load()));
    return port > 0;
}

// Polls the flag set at the end of Boucle; false when the time ran out first.
bool TServeurSmtpEssai::Attendre()
{
    QElapsedTimer t;
    t.start();
    while (!FTermine && t.elapsed() < KSilenceMax)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return FTermine;
}

QList<QByteArray> TServeurSmtpEssai::Lignes() const
{
    std::lock_guard<std::mutex> l(FVerrou);
    return FLignes;
}

QList<QByteArray> TServeurSmtpEssai::Messages() const
{
    std::lock_guard<std::mutex> l(FVerrou);
    return FMessages;
}

void TServeurSmtpEssai::Boucle(std::atomic<int>* APort)
{
    QTcpServer serveur;
    if (!serveur.listen(QHostAddress::LocalHost, 0)) {
        *APort = -1;
        // Lets Attendre return at once when there was no port to listen on.
        FTermine = true;
        return;
    }
    *APort = serveur.serverPort();
    while (!FArret) {
        if (!serveur.waitForNewConnection(50))
            continue;
        Possede<QTcpSocket> s(serveur.nextPendingConnection());
        if (!s)
            continue;
        // Holds references to this socket and this server, so a scenario must not keep it after
        // returning.
        TConnexionSmtpEssai connexion(*s, *this);
        if (FScenario)
            FScenario(connexion);
        // The client's end is awaited, so that it reads what was sent before the connection goes.
        QElapsedTimer t;
        // What the client still sends here is read and thrown away, not recorded.
        t.start();
        while (!FArret && s->state() == QAbstractSocket::ConnectedState && t.elapsed() < KSilenceMax)
            if (!s->waitForReadyRead(50))
                continue;
            else
                s->readAll();
        // One connection per server: leaving the loop ends the listening too.
        break;
    }
    // Set last, so that the recorded lines and messages no longer change once Attendre has
    // answered true.
    FTermine = true;
}

} // namespace orv::test
