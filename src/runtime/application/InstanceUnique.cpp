#include "runtime/application/InstanceUnique.h"

#include "platform/rtl/Possede.h"
#include "platform/system/FichiersPrives.h"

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
    Possede<QLockFile> Verrou;
    Possede<QLocalServer> Serveur;
};

QString GRepertoire;
std::map<QString, TSlot> GSlots;

// Names come from the program and its settings: only plain characters reach the file system.
QString NomSur(const QString& ANom)
{
    QString n = ANom;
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

// The folder of the slots: the one set, else the user's own runtime folder. Never the shared
// temporary folder, where another user could plant a lock that stops every start.
QString RepertoireInstances()
{
    if (!GRepertoire.isEmpty())
        return GRepertoire;
    return DossierExecutionUtilisateur();
}

// The slot's name as given, or the application's own.
QString NomInstance(const QString& ANom)
{
    return ANom.isEmpty() ? QFileInfo(QCoreApplication::applicationName()).fileName() : ANom;
}

} // namespace

QString DetenteurInstance(const QString& ANom)
{
    const QString repertoire = RepertoireInstances();
    if (repertoire.isEmpty())
        return {};
    const QString chemin = QDir(repertoire).filePath(NomSur(NomInstance(ANom)) + QStringLiteral(".lock"));
    if (!QFileInfo::exists(chemin))
        return {};
    qint64 pid = 0;
    QString poste, application;
    if (!QLockFile(chemin).getLockInfo(&pid, &poste, &application))
        return QStringLiteral("un processus que le verrou « %1 » ne nomme pas (illisible)").arg(QDir::toNativeSeparators(chemin));
    QString texte = QStringLiteral("le processus %1").arg(pid);
    if (!application.isEmpty())
        texte += QStringLiteral(" (%1)").arg(application);
    if (!poste.isEmpty())
        texte += QStringLiteral(" sur le poste « %1 »").arg(poste);
    return texte;
}

void DefinirRepertoireInstances(const QString& ARepertoire)
{
    GRepertoire = ARepertoire;
}

void LibererInstancesUniques()
{
    GSlots.clear();
}

bool TesterInstanceUnique(const QString& ANom, const QString& AClasseFenetre)
{
    return TesterInstance(ANom, AClasseFenetre) == TypeEtatInstance::Occupee;
}

TypeEtatInstance TesterInstance(const QString& ANom, const QString&)
{
    const QString nomSur = NomSur(NomInstance(ANom));
    if (GSlots.count(nomSur))
        return TypeEtatInstance::Occupee; // this process already holds it: another start of the same slot is refused
    const QString repertoire = RepertoireInstances();
    if (repertoire.isEmpty() || !CreerDossierPrive(repertoire))
        return TypeEtatInstance::Impossible; // nowhere to hold a slot: the start is not refused for that
    // The local server is a socket file of the same folder, not a name in the temporary one.
    const QString socket = QDir(repertoire).filePath(nomSur + QStringLiteral(".socket"));
    auto verrou = FairePossede<QLockFile>(QDir(repertoire).filePath(nomSur + QStringLiteral(".lock")));
    verrou->setStaleLockTime(0);
    if (!verrou->tryLock(0)) {
        if (verrou->error() == QLockFile::PermissionError)
            return TypeEtatInstance::Occupee;
        // Another instance: ask it to come forward.
        QLocalSocket client;
        client.connectToServer(socket);
        if (client.waitForConnected(200)) {
            client.write("AVANT\n");
            client.waitForBytesWritten(200);
            client.disconnectFromServer();
        }
        return TypeEtatInstance::Occupee;
    }
    TSlot slot;
    slot.Verrou = std::move(verrou);
    if (QCoreApplication::instance()) {
        slot.Serveur = FairePossede<QLocalServer>();
        slot.Serveur->setSocketOptions(QLocalServer::UserAccessOption);
        // The slot's lock is ours: a socket left by a process that ended is ours to remove.
        QLocalServer::removeServer(socket);
        if (slot.Serveur->listen(socket)) {
            QLocalServer* serveur = slot.Serveur.get();
            QObject::connect(serveur, &QLocalServer::newConnection, serveur, [serveur] {
                while (QLocalSocket* s = serveur->nextPendingConnection()) {
                    QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
                    MettreFenetreEnAvant();
                }
            });
        }
    }
    GSlots.emplace(nomSur, std::move(slot));
    return TypeEtatInstance::Libre;
}

} // namespace orv
