// A batch of mails as the e-mail print target sends them: 100 and 1,000 mails, each with three
// pages of 200 KB (PNG-like bytes that do not compress) as body images and again as the images
// of its attached MHTML printable version, sent through one SMTP connection to a sink on the
// loopback (a thread of this program that answers every command and throws the messages away,
// so that the server's own cost stays out of the figures).
//
// Reported: the time per mail (building the mails, finishing them, writing their text and
// sending it) and the process's peak resident memory after each batch ("pic_Mo"), which must
// grow at most linearly with the batch (each mail is freed once it has left).
//
// Measured in Release (GCC -O2) on 15 shared cores under a load of about 23 to 32 (rough figures):
//   100 mails     28 ms a mail    peak 355 MB
//   1,000 mails   22 ms a mail    peak 3,252 MB   (x9.2 for x10 mails)
// Each mail holds its six pictures as base64 text until it is sent; the printable version is
// written out only for the mail under way, and a mail is freed once it has left.

#include "mail/envoi/DemandeParametresSmtp.h"
#include "mail/envoi/EnvoiCourriersImagesHtmlMhtml.h"
#include "platform/rtl/Possede.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <thread>

using namespace orv;

namespace {

constexpr qsizetype KTaillePage = 200 * 1024;

std::map<int64_t, double> GParCourrier; // milliseconds per mail, by batch size
std::map<int64_t, double> GPic;         // peak resident memory in MB after the batch

double PicMemoireMo()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& ligne : f.readAll().split('\n'))
        if (ligne.startsWith("VmHWM:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

QByteArray Page(uint32_t AGraine)
{
    QByteArray r(KTaillePage, Qt::Uninitialized);
    uint32_t x = AGraine;
    for (char& c : r) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x & 0xFF);
    }
    r.replace(0, 8, QByteArray("\x89PNG\r\n\x1a\n", 8));
    return r;
}

// The loopback sink: one connection, every command answered, the messages counted and dropped.
class TPuitsSmtp
{
public:
    ~TPuitsSmtp()
    {
        FArret = true;
        if (FThread.joinable())
            FThread.join();
    }
    bool Demarrer()
    {
        std::atomic<int> port{0};
        FThread = std::thread([this, &port] { Boucle(port); });
        while (port == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        FPort = uint16_t(std::max(0, port.load()));
        return port > 0;
    }
    uint16_t Port() const { return FPort; }
    int64_t Recus() const { return FRecus; }

private:
    void Boucle(std::atomic<int>& APort)
    {
        QTcpServer serveur;
        if (!serveur.listen(QHostAddress::LocalHost, 0)) {
            APort = -1;
            return;
        }
        APort = serveur.serverPort();
        while (!FArret) {
            if (!serveur.waitForNewConnection(20))
                continue;
            Possede<QTcpSocket> s(serveur.nextPendingConnection());
            if (s)
                Dialoguer(*s);
        }
    }
    void Dialoguer(QTcpSocket& S)
    {
        const auto envoyer = [&S](const QByteArray& A) {
            S.write(A);
            S.flush();
        };
        envoyer("220 puits ESMTP\r\n");
        QByteArray recu;
        bool donnees = false;
        while (!FArret && S.state() == QAbstractSocket::ConnectedState) {
            if (S.bytesAvailable() == 0 && !S.waitForReadyRead(20))
                continue;
            recu += S.readAll();
            for (;;) {
                if (donnees) {
                    const qsizetype fin = recu.indexOf("\r\n.\r\n");
                    if (fin < 0) {
                        // Only the tail may hold the start of the end mark.
                        if (recu.size() > 8)
                            recu.remove(0, recu.size() - 8);
                        break;
                    }
                    recu.remove(0, fin + 5);
                    donnees = false;
                    ++FRecus;
                    envoyer("250 2.0.0 Ok\r\n");
                    continue;
                }
                const qsizetype fin = recu.indexOf("\r\n");
                if (fin < 0)
                    break;
                const QByteArray verbe = recu.left(4).toUpper();
                recu.remove(0, fin + 2);
                if (verbe == "EHLO")
                    envoyer("250-puits\r\n250 8BITMIME\r\n");
                else if (verbe == "DATA") {
                    donnees = true;
                    envoyer("354 Fin par <CR><LF>.<CR><LF>\r\n");
                } else if (verbe == "QUIT") {
                    envoyer("221 Au revoir\r\n");
                    S.disconnectFromHost();
                    return;
                } else
                    envoyer("250 Ok\r\n");
            }
        }
    }

    std::thread FThread;
    std::atomic<bool> FArret{false};
    std::atomic<int64_t> FRecus{0};
    uint16_t FPort = 0;
};

class TDemandePuits : public IDemandeParametresSmtp
{
public:
    explicit TDemandePuits(uint16_t APort) : FPort(APort) {}
    bool DemanderParametresSmtp(TypeParametresSmtp& AParametres) override
    {
        AParametres = {};
        AParametres.Confirmes = true;
        AParametres.NomServeur = QStringLiteral("127.0.0.1");
        AParametres.PortIpServeur = FPort;
        AParametres.NomExpediteur = QStringLiteral("Vie scolaire");
        AParametres.AdresseExpediteur = QStringLiteral("vie.scolaire@lycee.fr");
        AParametres.IgnorerStartTls = true;
        AParametres.TimeOut = 60000;
        return true;
    }

private:
    uint16_t FPort;
};

void BM_EnvoiCourriers(benchmark::State& AState)
{
    const int64_t nombre = AState.range(0);
    QByteArray pages[3] = {Page(2463534242u), Page(88675123u), Page(521288629u)};
    TPuitsSmtp puits;
    if (!puits.Demarrer()) {
        AState.SkipWithError("puits SMTP non démarré");
        return;
    }
    TDemandePuits demande(puits.Port());
    QElapsedTimer chrono;
    double secondes = 0;
    bool erreur = false;
    for (auto _ : AState) {
        chrono.start();
        TEnvoiCourriersImagesHtmlMhtml lot(QStringLiteral("Orvanel"), QStringLiteral("Orvanel Version 1.0.0.0"), demande);
        for (int64_t n = 0; n < nombre; ++n) {
            TCourrierImagesHtmlMhtml* c = lot.AjouterCourrierImagesHtmlMhtml();
            c->SetTitre(QStringLiteral("Emploi du temps de l'enseignant %1").arg(n));
            c->AjouterDestinataire(QStringLiteral("<prof%1@lycee.fr>").arg(n), TCourrierHtml::TypeDestinataire::Direct);
            c->SetIntroductionHtml(QStringLiteral("<p>Veuillez trouver votre emploi du temps.</p>"));
            for (int p = 0; p < 3; ++p) {
                QBuffer flux(&pages[p]);
                flux.open(QIODevice::ReadOnly);
                c->AjouterImageCorpsEMail(&flux, QStringLiteral("image/png"), QStringLiteral("page%1").arg(p + 1),
                                          QStringLiteral("Page %1").arg(p + 1), {}, true);
                flux.seek(0);
                c->AjouterImageVersionImprimable(&flux, QStringLiteral("image/png"),
                                                 QStringLiteral("impression%1").arg(p + 1),
                                                 QStringLiteral("Page %1").arg(p + 1), {}, false);
            }
        }
        const TStatutOu<TResultatEnvoiCourriersHtml> r = lot.EnvoyerTout();
        erreur = erreur || EnvoiCourriersEnErreur(r);
        secondes += double(chrono.nsecsElapsed()) / 1e9;
    }
    if (erreur || puits.Recus() != nombre * int64_t(AState.iterations()))
        AState.SkipWithError("courriers non reçus");
    if (AState.iterations() > 0) {
        GParCourrier[nombre] = secondes * 1000.0 / double(AState.iterations() * nombre);
        GPic[nombre] = PicMemoireMo();
        AState.counters["ms_par_courrier"] = GParCourrier[nombre];
        AState.counters["pic_Mo"] = GPic[nombre];
    }
}

} // namespace

BENCHMARK(BM_EnvoiCourriers)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication qt(argc, argv);
    const int r = bench::ExecuterBancs(argc, argv);
    if (GParCourrier.count(100) && GParCourrier.count(1000))
        std::printf("per mail: %.2f ms (100), %.2f ms (1000); peak memory %.0f MB after 100, %.0f MB after 1000 "
                    "(x%.1f for x10 mails, at most x10)\n",
                    GParCourrier[100], GParCourrier[1000], GPic[100], GPic[1000], GPic[1000] / GPic[100]);
    return r;
}
