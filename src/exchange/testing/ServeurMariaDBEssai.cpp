/*
 * Runs a private mariadbd in a folder of the test and talks to it through the mariadb client.
 * Demarrer picks a port, builds the whole command line and leaves the process to FServeur.
 * Executer then starts one client per call on that port, so a session's state, such as its
 * variables or temporary tables, does not last from one call to the next.
 */
#include "exchange/testing/ServeurMariaDBEssai.h"

#include <QDir>
#include <QProcess>

#include <unistd.h>

namespace orv::test {

namespace {

constexpr int KDelaiClientMs = 120000;

} // namespace

TServeurMariaDBEssai::TServeurMariaDBEssai() = default;

TServeurMariaDBEssai::~TServeurMariaDBEssai() = default;

bool TServeurMariaDBEssai::Demarrer(const QString& ADossier, QString* AErreur)
{
    const auto echec = [AErreur](const QString& ARaison) {
        if (AErreur)
            *AErreur = ARaison;
        return false;
    };
    // The client serves only in Executer, but its absence is reported here, before a server is
    // started.
    if (TServeurBoucleEssai::Programme(QStringLiteral("mariadb")).isEmpty())
        return echec(QStringLiteral("mariadb introuvable (mariadb-client, que scripts/setup installe)"));
    FDossier = ADossier;
    const QDir d(ADossier);
    const QString donnees = d.filePath(QStringLiteral("donnees"));
    if (!QDir().mkpath(donnees))
        return echec(QStringLiteral("dossier %1 impossible à créer").arg(donnees));
    FPort = TServeurBoucleEssai::PortLibre();
    if (FPort == 0)
        return echec(QStringLiteral("aucun port libre sur la boucle locale"));
    // --no-defaults keeps the machine's own configuration files out, and the server accepts it
    // only as the first argument. The socket, pid file, log and temporary files all go to the
    // test's folder, away from those of an installed server. The utf8mb4_bin collation compares by
    // character code, so 'Dupont' and 'DUPONT' are different values.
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
    TLancementServeurEssai l;
    l.Nom = QStringLiteral("mariadbd");
    l.Paquet = QStringLiteral("mariadb-server-core");
    l.Arguments = arguments;
    l.Ports = {FPort};
    // --log-error sends the server's messages to this file, so the reason for a failed start is
    // found there.
    l.Journaux = {d.filePath(QStringLiteral("erreurs.log"))};
    // Its data are thrown away with the folder: no clean shutdown is waited for.
    l.Arret = TypeArretServeurEssai::Tuer;
    return FServeur.Demarrer(l, AErreur);
}

bool TServeurMariaDBEssai::Executer(const QStringList& AArguments, const QByteArray& AEntree, QByteArray* ASortie,
                                    QString* AErreur) const
{
    QProcess client;
    // Keeps warnings and errors out of ASortie, which tests compare with the expected rows.
    client.setProcessChannelMode(QProcess::SeparateChannels);
    // The protocol is forced to TCP so that the client uses the port given and not a local socket.
    // AArguments come last, after --no-defaults, which the client too wants first.
    client.start(TServeurBoucleEssai::Programme(QStringLiteral("mariadb")),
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
    // The client runs the script on its standard input until the end of file; without this it
    // would wait for more statements.
    client.closeWriteChannel();
    const bool fini = client.waitForFinished(KDelaiClientMs);
    if (ASortie)
        *ASortie = client.readAllStandardOutput();
    const QString erreurs = QString::fromUtf8(client.readAllStandardError());
    if (fini && client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0)
        return true;
    // A client that runs past the two minutes gets a prefix of its own, so a timeout can be told
    // from an SQL error. It is killed when the QProcess is destroyed on return.
    if (AErreur)
        *AErreur = fini ? erreurs : QStringLiteral("mariadb n'a pas fini : ") + erreurs;
    return false;
}

} // namespace orv::test
