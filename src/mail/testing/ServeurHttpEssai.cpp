/*
 * Serves HTTP on a loopback port from one thread, which handles connections one after the other.
 * Demarrer starts that thread and waits for Boucle to publish its port. For each connection Boucle
 * reads a request, calls the test's handler, records the request and writes the answer. The list
 * of requests is shared with the test's thread under a mutex, and the waits for a client are cut
 * into short slices so that the destructor can stop the loop.
 */
#include "mail/testing/ServeurHttpEssai.h"

#include "platform/rtl/Possede.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <chrono>

namespace orv::test {

namespace {

// Milliseconds for a whole request, headers and body together: the timer is not restarted when
// bytes arrive.
constexpr int KSilenceMaxHttp = 10000;

// A status outside these three still gets a well-formed line, such as "HTTP/1.1 302 Status".
QByteArray TexteStatutHttp(int AStatut)
{
    switch (AStatut) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// Reads one request from the socket: false when the client closed or stayed silent.
bool LireRequeteHttp(QTcpSocket& ASocket, const std::atomic<bool>& AArret, TRequeteHttpEssai& ARequete)
{
    QByteArray recu;
    QElapsedTimer t;
    t.start();
    qsizetype finEntetes = -1;
    while (!AArret && t.elapsed() < KSilenceMaxHttp) {
        // The search covers all that was received so far, so a blank line split between two reads
        // is still found.
        finEntetes = recu.indexOf("\r\n\r\n");
        if (finEntetes >= 0)
            break;
        // A wait of 50 ms without data is no failure while the client is connected; it lets the
        // loop look at the stop flag and the time.
        if (ASocket.bytesAvailable() == 0 && !ASocket.waitForReadyRead(50)) {
            if (ASocket.state() != QAbstractSocket::ConnectedState)
                return false;
            continue;
        }
        recu += ASocket.readAll();
    }
    if (finEntetes < 0)
        return false;
    // Splitting on the line feed leaves a carriage return at the end of each line, which trimmed()
    // removes. "POST /sms HTTP/1.1" gives the method "POST" and the target "/sms"; value() gives
    // an empty text when a part is absent.
    const QList<QByteArray> lignes = recu.left(finEntetes).split('\n');
    const QList<QByteArray> requete = lignes.value(0).trimmed().split(' ');
    ARequete.Methode = requete.value(0);
    ARequete.Cible = requete.value(1);
    qsizetype longueur = 0;
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        const QByteArray ligne = lignes[i].trimmed();
        ARequete.Entetes << ligne;
        // The prefix is 15 characters long. Without this header the length stays 0 and the request
        // has an empty body.
        if (ligne.toLower().startsWith("content-length:"))
            longueur = ligne.mid(15).trimmed().toLongLong();
    }
    // The last read may have brought the start of the body too: it begins after the four bytes of
    // the blank line.
    ARequete.Corps = recu.mid(finEntetes + 4);
    while (!AArret && ARequete.Corps.size() < longueur && t.elapsed() < KSilenceMaxHttp) {
        if (ASocket.bytesAvailable() == 0 && !ASocket.waitForReadyRead(50)) {
            if (ASocket.state() != QAbstractSocket::ConnectedState)
                return false;
            continue;
        }
        ARequete.Corps += ASocket.readAll();
    }
    ARequete.Corps.truncate(longueur);
    return true;
}

} // namespace

QByteArray TRequeteHttpEssai::Entete(const QByteArray& ANom) const
{
    // The colon is part of the prefix, so that "Host" does not match a longer name such as
    // "Hostname:". The first matching line wins.
    const QByteArray prefixe = ANom.toLower() + ':';
    for (const QByteArray& e : Entetes)
        if (e.toLower().startsWith(prefixe))
            return e.mid(prefixe.size()).trimmed();
    return {};
}

TServeurHttpEssai::TServeurHttpEssai(TTraitement ATraitement) : FTraitement(std::move(ATraitement)) {}

TServeurHttpEssai::~TServeurHttpEssai()
{
    // The flag must be set before the join, since Boucle ends only when it sees it.
    FArret = true;
    if (FThread.joinable())
        FThread.join();
}

bool TServeurHttpEssai::Demarrer()
{
    // 0 means not known yet, -1 that listening failed, and a positive value is the port.
    std::atomic<int> port{0};
    FThread = std::thread([this, &port] { Boucle(&port); });
    QElapsedTimer t;
    t.start();
    while (port == 0 && t.elapsed() < 5000)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    FPort = uint16_t(std::max(0, port.load()));
    return port > 0;
}

QList<TRequeteHttpEssai> TServeurHttpEssai::Requetes() const
{
    std::lock_guard<std::mutex> l(FVerrou);
    return FRequetes;
}

void TServeurHttpEssai::Boucle(std::atomic<int>* APort)
{
    // Created in this thread because Qt sockets belong to the thread that makes them. There is no
    // event loop here, so progress comes from the waitFor calls.
    QTcpServer serveur;
    if (!serveur.listen(QHostAddress::LocalHost, 0)) {
        *APort = -1;
        return;
    }
    *APort = serveur.serverPort();
    while (!FArret) {
        if (!serveur.waitForNewConnection(50))
            continue;
        Possede<QTcpSocket> s(serveur.nextPendingConnection());
        if (!s)
            continue;
        // One request a connection: the answer closes it.
        TRequeteHttpEssai requete;
        if (!LireRequeteHttp(*s, FArret, requete))
            continue;
        // The handler runs in the server's thread and without the mutex, so it may call Requetes,
        // which does not hold the current request yet.
        const TReponseHttpEssai reponse = FTraitement ? FTraitement(requete) : TReponseHttpEssai{404, {}};
        {
            // Recorded before the answer is written: a client that has its answer is sure to find
            // its request in Requetes.
            std::lock_guard<std::mutex> l(FVerrou);
            FRequetes << requete;
        }
        QByteArray texte = "HTTP/1.1 " + QByteArray::number(reponse.Statut) + ' ' + TexteStatutHttp(reponse.Statut) + "\r\n";
        texte += "Content-Type: " + FTypeContenu + "\r\nConnection: close\r\nContent-Length: "
                 + QByteArray::number(reponse.Corps.size()) + "\r\n\r\n" + reponse.Corps;
        s->write(texte);
        s->flush();
        s->waitForBytesWritten(2000);
        s->disconnectFromHost();
        if (s->state() != QAbstractSocket::UnconnectedState)
            s->waitForDisconnected(1000);
    }
}

} // namespace orv::test
