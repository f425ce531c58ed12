#include "exchange/testing/ServeurMariaDBEssai.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orv::test {

namespace {

constexpr int KDelaiDemarrageMs = 30000;
constexpr int KDelaiClientMs = 120000;

// A loopback port free when asked: the kernel's choice for a socket bound to port 0.
uint16_t PortLibre()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return 0;
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t taille = sizeof(adresse);
    uint16_t port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&adresse), &taille) == 0)
        port = ntohs(adresse.sin_port);
    ::close(s);
    return port;
}

bool Accepte(uint16_t APort)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return false;
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    adresse.sin_port = htons(APort);
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) == 0;
    ::close(s);
    return ok;
}

QString Programme(const QString& ANom)
{
    QString p = QStandardPaths::findExecutable(ANom);
    if (p.isEmpty())
        p = QStandardPaths::findExecutable(ANom, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
    return p;
}

} // namespace

TServeurMariaDBEssai::TServeurMariaDBEssai() = default;

TServeurMariaDBEssai::~TServeurMariaDBEssai()
{
    if (!FServeur)
        return;
    // Its data are thrown away with the folder: no clean shutdown is waited for.
    FServeur->kill();
    FServeur->waitForFinished(5000);
}

bool TServeurMariaDBEssai::Demarrer(const QString& ADossier, QString* AErreur)
{
    const auto echec = [AErreur](const QString& ARaison) {
        if (AErreur)
            *AErreur = ARaison;
        return false;
    };
    const QString serveur = Programme(QStringLiteral("mariadbd"));
    if (serveur.isEmpty())
        return echec(QStringLiteral("mariadbd introuvable (mariadb-server-core, que scripts/setup installe)"));
    if (Programme(QStringLiteral("mariadb")).isEmpty())
        return echec(QStringLiteral("mariadb introuvable (mariadb-client, que scripts/setup installe)"));
    FDossier = ADossier;
    const QDir d(ADossier);
    const QString donnees = d.filePath(QStringLiteral("donnees"));
    if (!QDir().mkpath(donnees))
        return echec(QStringLiteral("dossier %1 impossible à créer").arg(donnees));
    FPort = PortLibre();
    if (FPort == 0)
        return echec(QStringLiteral("aucun port libre sur la boucle locale"));
    QStringList arguments{
        QStringLiteral("--no-defaults"),
        QStringLiteral("--datadir=") + donnees,
        QStringLiteral("--socket=") + d.filePath(QStringLiteral("mariadb.sock")),
        QStringLiteral("--pid-file=") + d.filePath(QStringLiteral("mariadb.pid")),
        QStringLiteral("--log-error=") + d.filePath(QStringLiteral("erreurs.log")),
        QStringLiteral("--tmpdir=") + ADossier,
        QStringLiteral("--bind-address=127.0.0.1"),
        QStringLiteral("--port=%1").arg(FPort),
        // A server of the test alone: no accounts, no host names, small buffers.
        QStringLiteral("--skip-grant-tables"),
        QStringLiteral("--skip-name-resolve"),
        QStringLiteral("--innodb-buffer-pool-size=16M"),
        QStringLiteral("--innodb-log-file-size=16M"),
        // Nothing of it outlives the test: no write waits for the disk.
        QStringLiteral("--innodb-flush-log-at-trx-commit=0"),
        QStringLiteral("--innodb-doublewrite=0"),
        QStringLiteral("--character-set-server=utf8mb4"),
        QStringLiteral("--collation-server=utf8mb4_bin"),
    };
    // The server refuses to run as root unless told which user to be (--no-defaults stays first).
    if (::geteuid() == 0)
        arguments.insert(1, QStringLiteral("--user=root"));
    FServeur = FairePossede<QProcess>();
    FServeur->setProcessChannelMode(QProcess::MergedChannels);
    FServeur->start(serveur, arguments);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < KDelaiDemarrageMs) {
        if (FServeur->state() == QProcess::NotRunning)
            break;
        if (Accepte(FPort))
            return true;
        FServeur->waitForFinished(20);
    }
    QFile journal(d.filePath(QStringLiteral("erreurs.log")));
    const QByteArray lu = journal.open(QIODevice::ReadOnly) ? journal.readAll() : QByteArray();
    return echec(QStringLiteral("mariadbd n'a pas démarré : %1").arg(QString::fromUtf8(FServeur->readAll() + lu)));
}

bool TServeurMariaDBEssai::Executer(const QStringList& AArguments, const QByteArray& AEntree, QByteArray* ASortie,
                                    QString* AErreur) const
{
    QProcess client;
    client.setProcessChannelMode(QProcess::SeparateChannels);
    client.start(Programme(QStringLiteral("mariadb")),
                 QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--protocol=TCP"),
                             QStringLiteral("--host=127.0.0.1"), QStringLiteral("--port=%1").arg(FPort),
                             QStringLiteral("--user=root"), QStringLiteral("--default-character-set=utf8mb4")} +
                     AArguments);
    if (!client.waitForStarted(10000)) {
        if (AErreur)
            *AErreur = QStringLiteral("mariadb ne démarre pas");
        return false;
    }
    client.write(AEntree);
    client.closeWriteChannel();
    const bool fini = client.waitForFinished(KDelaiClientMs);
    if (ASortie)
        *ASortie = client.readAllStandardOutput();
    const QString erreurs = QString::fromUtf8(client.readAllStandardError());
    if (fini && client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0)
        return true;
    if (AErreur)
        *AErreur = fini ? erreurs : QStringLiteral("mariadb n'a pas fini : ") + erreurs;
    return false;
}

} // namespace orv::test
