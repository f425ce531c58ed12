/*
 * Keeps files and folders out of other accounts' reach through Unix owner and mode bits. Folders
 * are created with 0700 and judged by an lstat, while files are opened by descriptor, checked,
 * then handed to a QFile. The runtime folder lookup at the end builds on the folder functions and
 * answers an empty string when no candidate passes.
 */
#include "platform/rtl/Possede.h"
#include "platform/system/FichiersPrives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

namespace {

constexpr QFileDevice::Permissions KDroitsProprietaire = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString MessageErrno(const QString& AChemin, int AErreur)
{
    return QStringLiteral("%1 : %2").arg(AChemin, QString::fromLocal8Bit(std::strerror(AErreur)));
}

} // namespace

bool CreerDossierPrive(const QString& ADossier)
{
    const QString absolu = QDir::cleanPath(QDir(ADossier).absolutePath());
    if (absolu.isEmpty())
        return false;
    // Created from the top: the parents that exist keep their mode.
    const QStringList parties = absolu.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString chemin;
    for (const QString& partie : parties) {
        chemin += QLatin1Char('/') + partie;
        const QByteArray local = QFile::encodeName(chemin);
        // EEXIST covers parents such as /home, and also a plain file of that name, which the final
        // isDir refuses.
        if (::mkdir(local.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return QFileInfo(absolu).isDir();
}

// lstat does not follow a link at the last component, so a link to a private folder answers false.
// Mode 0700 passes; 0750 leaves 050 under the mask 077 and fails.
bool EstDossierPrive(const QString& ADossier)
{
    struct stat etat;
    const QByteArray local = QFile::encodeName(ADossier);
    if (::lstat(local.constData(), &etat) != 0)
        return false;
    return S_ISDIR(etat.st_mode) && etat.st_uid == ::geteuid() && (etat.st_mode & 077) == 0;
}

bool EstDossierDeLUtilisateur(const QString& ADossier)
{
    struct stat etat;
    const QByteArray local = QFile::encodeName(ADossier);
    if (::lstat(local.constData(), &etat) != 0)
        return false;
    return S_ISDIR(etat.st_mode) && etat.st_uid == ::geteuid();
}

// The 0600 applies only to a file created here: an existing one keeps its mode. A link as the last
// component makes the open fail.
TStatutOu<Possede<QFile>> OuvrirFichierPrive(const QString& AChemin, QIODevice::OpenMode AMode)
{
    int drapeaux = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    // ReadWrite contains the WriteOnly bit, so it takes this branch too and becomes O_RDWR.
    const bool ecriture = AMode & QIODevice::WriteOnly;
    if (ecriture)
        drapeaux |= O_CREAT | ((AMode & QIODevice::ReadOnly) ? O_RDWR : O_WRONLY);
    else
        drapeaux |= O_RDONLY;
    // WriteOnly alone does not empty the file here, unlike a QFile opened by name.
    if (AMode & QIODevice::Truncate)
        drapeaux |= O_TRUNC;
    if (AMode & QIODevice::Append)
        drapeaux |= O_APPEND;
    const QByteArray local = QFile::encodeName(AChemin);
    // Non-blocking while it is opened, so that a pipe planted there cannot hold the program.
    const int fd = ::open(local.constData(), drapeaux, 0600);
    if (fd < 0)
        return TStatut::Echec(MessageErrno(AChemin, errno));
    struct stat etat;
    // The descriptor is examined rather than the path, so the file checked is the one opened even
    // if the name changes hands meanwhile.
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(fd);
        return TStatut::Echec(QStringLiteral("%1 : ce n'est pas un fichier ordinaire").arg(AChemin));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    auto fichier = FairePossede<QFile>(AChemin);
    // Once this succeeds, AutoCloseHandle makes the QFile close the descriptor.
    if (!fichier->open(fd, AMode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return TStatut::Echec(fichier->errorString());
    }
    return fichier;
}

bool RestreindreAuProprietaire(const QString& AFichier)
{
    return QFile::setPermissions(AFichier, KDroitsProprietaire);
}

QString DossierExecutionUtilisateur()
{
    // The session's runtime folder is the user's alone; Qt makes one under the temporary folder
    // when the session has none, and checks that it is owned by the user with mode 0700.
    const QString execution = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!execution.isEmpty() && EstDossierPrive(execution))
        return execution;
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (donnees.isEmpty())
        return QString();
    const QString dossier = QDir(donnees).filePath(QStringLiteral("Sarvex/Execution"));
    // Creation also succeeds on a folder already there, whatever its mode or owner, hence the
    // second test.
    if (!CreerDossierPrive(dossier) || !EstDossierPrive(dossier))
        return QString();
    return dossier;
}

} // namespace orv
