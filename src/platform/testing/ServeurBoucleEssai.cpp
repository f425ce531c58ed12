/*
 * Launches a server process, polls it until it is ready, and stops it in the way its launch asked
 * for. Demarrer ends any earlier run, then repeats one step: drain the output, look for the ready
 * line, probe the ports, ask the caller's check. The launch is kept in the object because Arreter,
 * also called by the destructor, reads the kind of stop and its delay from it. Output gathers in
 * two buffers that serve both the search for the line and the failure message.
 */
#include "platform/testing/ServeurBoucleEssai.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orv::test {

namespace {

constexpr int KPasAttenteMs = 100;
constexpr int KDelaiFinApresTuerMs = 5000;

sockaddr_in AdresseBoucle(uint16_t APort)
{
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    adresse.sin_port = htons(APort);
    return adresse;
}

} // namespace

TServeurBoucleEssai::TServeurBoucleEssai() = default;

TServeurBoucleEssai::~TServeurBoucleEssai()
{
    Arreter();
}

uint16_t TServeurBoucleEssai::PortLibre()
{
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return 0;
    // Port 0 lets the kernel choose; getsockname then writes the chosen port over it, in network
    // byte order.
    sockaddr_in adresse = AdresseBoucle(0);
    socklen_t taille = sizeof(adresse);
    uint16_t port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&adresse), &taille) == 0)
        port = ntohs(adresse.sin_port);
    ::close(s);
    return port;
}

bool TServeurBoucleEssai::Accepte(uint16_t APort)
{
    // 0 is what PortLibre returns on failure, so it counts as a port that accepts nothing.
    if (APort == 0)
        return false;
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    const sockaddr_in adresse = AdresseBoucle(APort);
    const bool ok = ::connect(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof(adresse)) == 0;
    ::close(s);
    return ok;
}

QString TServeurBoucleEssai::Programme(const QString& ANom)
{
    // A name with a slash is taken as a path and never searched for.
    if (ANom.contains(QLatin1Char('/')))
        return QFileInfo(ANom).isExecutable() ? ANom : QString();
    QString p = QStandardPaths::findExecutable(ANom);
    // /usr/sbin, where many servers live, is often absent from an ordinary user's PATH.
    if (p.isEmpty())
        p = QStandardPaths::findExecutable(ANom, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
    return p;
}

QString TServeurBoucleEssai::CreerDossier(const QString& AModele)
{
    // A second call replaces the first folder, which is removed with its QTemporaryDir.
    FDossier = AModele.isEmpty() ? std::make_unique<QTemporaryDir>() : std::make_unique<QTemporaryDir>(AModele);
    if (!FDossier->isValid())
        FDossier.reset();
    return Dossier();
}

QString TServeurBoucleEssai::Dossier() const
{
    return FDossier ? FDossier->path() : QString();
}

bool TServeurBoucleEssai::EnMarche() const
{
    return FProcessus.state() != QProcess::NotRunning;
}

void TServeurBoucleEssai::LireSortie()
{
    // Reading empties QProcess's own buffers, so the text is appended here. The two streams stay
    // apart because the ready line is sought in standard output only.
    FSortie += FProcessus.readAllStandardOutput();
    FErreurs += FProcessus.readAllStandardError();
}

QByteArray TServeurBoucleEssai::Sortie()
{
    LireSortie();
    return FSortie + FErreurs;
}

bool TServeurBoucleEssai::Demarrer(const TLancementServeurEssai& ALancement, QString* AErreur)
{
    const QString nom = QFileInfo(ALancement.Nom).fileName();
    const auto echec = [AErreur](const QString& ARaison) {
        if (AErreur)
            *AErreur = ARaison;
        return false;
    };
    // The earlier server must be stopped before FLancement is overwritten, since its way of
    // stopping is read from there.
    Arreter();
    FLancement = ALancement;
    FSortie.clear();
    FErreurs.clear();
    FLignePrete.clear();
    const QString programme = Programme(ALancement.Nom);
    if (programme.isEmpty())
        return echec(QStringLiteral("%1 introuvable (paquet %2, que scripts/setup installe)")
                         .arg(nom, ALancement.Paquet.isEmpty() ? nom : ALancement.Paquet));
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    // Only the first "=" separates: "A=b=c" gives the name "A" and the value "b=c". An inherited
    // variable of the same name is replaced.
    for (const QString& v : ALancement.Environnement)
        environnement.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
    FProcessus.setProcessEnvironment(environnement);
    FProcessus.setProcessChannelMode(QProcess::SeparateChannels);
    FProcessus.start(programme, ALancement.Arguments);
    if (!FProcessus.waitForStarted(10000))
        return echec(QStringLiteral("%1 ne démarre pas : %2").arg(nom, FProcessus.errorString()));
    const QDeadlineTimer limite(ALancement.DelaiDemarrageMs);
    // When no line is asked for, it counts as already seen and the ports are probed from the first
    // turn.
    bool ligneVue = ALancement.DebutLignePrete.isEmpty();
    qsizetype lu = 0;
    while (true) {
        LireSortie();
        // Each complete line once, from where the last look stopped.
        for (qsizetype fin; !ligneVue && (fin = FSortie.indexOf('\n', lu)) >= 0; lu = fin + 1) {
            // With "bavard\nPRET 4242\n" and the prefix "PRET ", the first newline is at 6, so lu
            // becomes 7; the next is at 16 and the line "PRET 4242" leaves "4242". A line still
            // without its newline waits for a later turn.
            const QByteArray ligne = FSortie.mid(lu, fin - lu);
            if (ligne.startsWith(ALancement.DebutLignePrete)) {
                FLignePrete = ligne.mid(ALancement.DebutLignePrete.size()).trimmed();
                ligneVue = true;
            }
        }
        // The probes stop at the first port that refuses, and all the ports are tried again on the
        // next turn.
        bool ports = ligneVue;
        for (qsizetype i = 0; ports && i < ALancement.Ports.size(); ++i)
            ports = Accepte(ALancement.Ports.at(i));
        if (ports && (!ALancement.Pret || ALancement.Pret()))
            return true;
        // Tested after the readiness checks, so even a very short deadline allows one full look.
        if (FProcessus.state() == QProcess::NotRunning || limite.hasExpired())
            break;
        // A server whose output is closed makes the wait answer at once: the step is kept.
        const QDeadlineTimer pas(KPasAttenteMs);
        // If the wait returns after 2 ms with nothing read, about 98 ms are slept; without this
        // the loop would spin.
        if (!FProcessus.waitForReadyRead(KPasAttenteMs) && FProcessus.state() != QProcess::NotRunning)
            QThread::msleep(static_cast<unsigned long>(std::max<qint64>(pas.remainingTime(), 0)));
    }
    // Noted before Arreter, after which an exit and a timeout would look the same.
    const bool fini = FProcessus.state() == QProcess::NotRunning;
    Arreter();
    // Picks up what the server printed between the last look and its end, often the reason for the
    // failure.
    LireSortie();
    QByteArray journaux;
    for (const QString& j : ALancement.Journaux) {
        QFile f(j);
        if (f.open(QIODevice::ReadOnly))
            journaux += f.readAll();
    }
    const QString raison = fini ? QStringLiteral("a fini (code %1)").arg(FProcessus.exitCode())
                                : QStringLiteral("n'est pas prêt après %1 s").arg(ALancement.DelaiDemarrageMs / 1000.0);
    return echec(QStringLiteral("%1 n'a pas démarré, il %2 : %3")
                     .arg(nom, raison, QString::fromUtf8(FSortie + FErreurs + journaux).trimmed()));
}

void TServeurBoucleEssai::Arreter()
{
    // Makes repeated calls harmless, such as the destructor's after a failed Demarrer.
    if (FProcessus.state() == QProcess::NotRunning)
        return;
    switch (FLancement.Arret) {
    case TypeArretServeurEssai::Terminer:
        FProcessus.terminate();
        break;
    case TypeArretServeurEssai::FermerEntree:
        FProcessus.closeWriteChannel();
        break;
    case TypeArretServeurEssai::Tuer:
        break;
    }
    // Tuer skips the wait and goes straight to the kill; the other two get DelaiArretMs to end by
    // themselves first.
    if (FLancement.Arret == TypeArretServeurEssai::Tuer || !FProcessus.waitForFinished(FLancement.DelaiArretMs)) {
        FProcessus.kill();
        FProcessus.waitForFinished(KDelaiFinApresTuerMs);
    }
}

} // namespace orv::test
