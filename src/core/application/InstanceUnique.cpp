/*
 * Gives one process at a time a named slot, held by a lock file and paired with a local server
 * that listens under the same name. The first caller stores both in a process-wide map and gets
 * false. A later one gets true, and its connection to the server makes the holder bring a window
 * forward. Processes exclude each other only when they use the same folder.
 */
#include "core/application/InstanceUnique.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QWidget>

#include <map>
#include <memory>

namespace orv {

namespace {

struct TSlot
{
    // Destroyed in reverse order: the server closes before the lock is released to the next
    // holder.
    std::unique_ptr<QLockFile> Verrou;
    std::unique_ptr<QLocalServer> Serveur;
};

QString GRepertoire;
std::map<QString, TSlot> GSlots;

// Names come from the program and its settings: only plain characters reach the file system.
QString NomSur(const QString& ANom)
{
    QString n = ANom;
    // "Mon poste/2" gives "Sarvex-Mon_poste_2".
    n.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    return QStringLiteral("Sarvex-") + n;
}

void MettreFenetreEnAvant()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    QWidget* fenetre = QApplication::activeWindow();
    if (!fenetre)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) {
                fenetre = w;
                break;
            }
    if (!fenetre)
        return;
    if (fenetre->isMinimized())
        fenetre->showNormal();
    fenetre->raise();
    fenetre->activateWindow();
}

} // namespace

void DefinirRepertoireInstances(const QString& ARepertoire)
{
    GRepertoire = ARepertoire;
}

void LibererInstancesUniques()
{
    GSlots.clear();
}

bool TesterInstanceUnique(const QString& ANom, const QString&)
{
    QString nom = ANom;
    if (nom.isEmpty())
        nom = QFileInfo(QCoreApplication::applicationName()).fileName();
    const QString nomSur = NomSur(nom);
    if (GSlots.count(nomSur))
        return true; // this process already holds it: another start of the same slot is refused
    const QString repertoire = GRepertoire.isEmpty() ? QDir::tempPath() : GRepertoire;
    QDir().mkpath(repertoire);
    auto verrou = std::make_unique<QLockFile>(QDir(repertoire).filePath(nomSur + QStringLiteral(".lock")));
    // By default a lock older than 30 seconds counts as stale; zero turns that age limit off, so a
    // long-running holder keeps its slot.
    verrou->setStaleLockTime(0);
    if (!verrou->tryLock(0)) {
        if (verrou->error() == QLockFile::PermissionError)
            return true;
        // Another instance: ask it to come forward.
        QLocalSocket socket;
        socket.connectToServer(nomSur);
        if (socket.waitForConnected(200)) {
            socket.write("AVANT\n");
            socket.waitForBytesWritten(200);
            socket.disconnectFromServer();
        }
        return true;
    }
    TSlot slot;
    slot.Verrou = std::move(verrou);
    if (QCoreApplication::instance()) {
        slot.Serveur = std::make_unique<QLocalServer>();
        // A crashed process can leave its socket file on Unix, which would make listen fail; the
        // lock is already held at this point.
        QLocalServer::removeServer(nomSur);
        if (slot.Serveur->listen(nomSur)) {
            QLocalServer* serveur = slot.Serveur.get();
            QObject::connect(serveur, &QLocalServer::newConnection, serveur, [serveur] {
                while (QLocalSocket* s = serveur->nextPendingConnection()) {
                    // The connection alone is the request: the bytes sent are not read.
                    QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
                    MettreFenetreEnAvant();
                }
            });
        }
    }
    GSlots.emplace(nomSur, std::move(slot));
    return false;
}

} // namespace orv
