#include "app/base/MigrationFichiersUtilisateurs.h"

#include "platform/system/FichierEntier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orv {

namespace {

// The login a file's extension stands for, empty when the file is not a per-user file.
QString LoginCandidat(const QFileInfo& AFichier)
{
    const QString login = AFichier.suffix().left(4);
    if (login.size() == 2 || login.compare(QStringLiteral("ZIR"), Qt::CaseInsensitive) == 0)
        return login;
    return QString();
}

// Copies over any earlier copy, which stays whole until the new one is; true once the whole copy
// is on disk. The settings of a user are the user's alone.
bool Copier(const QString& ASource, const QString& ACible)
{
    if (!QDir().mkpath(QFileInfo(ACible).absolutePath()))
        return false;
    return bool(CopierFichierEntier(ASource, ACible, 0600));
}

} // namespace

TResultatMigrationFichiersUtilisateurs MigrerFichiersUtilisateurs(const QString& ANomBase,
                                                                  const TDestinationFichierUtilisateur& ADestination)
{
    TResultatMigrationFichiersUtilisateurs r;
    const QFileInfo base(ANomBase);
    const QDir dossier = base.absoluteDir();
    const QFileInfoList fichiers =
        dossier.entryInfoList({base.completeBaseName() + QStringLiteral(".*")}, QDir::Files | QDir::System | QDir::Hidden);
    for (const QFileInfo& f : fichiers) {
        if (f.isSymLink() || !f.isFile())
            continue;
        // Only the base's own name followed by one extension.
        if (f.completeBaseName() != base.completeBaseName())
            continue;
        const QString login = LoginCandidat(f);
        if (login.isEmpty())
            continue;
        QString nouveau;
        if (ADestination && ADestination(login, nouveau) && !nouveau.isEmpty()
            && QFileInfo(nouveau).absoluteFilePath() != f.absoluteFilePath() && Copier(f.absoluteFilePath(), nouveau)
            && QFile::remove(f.absoluteFilePath()))
            r.Deplaces.append(f.absoluteFilePath());
        else
            r.Conserves.append(f.absoluteFilePath());
    }
    return r;
}

} // namespace orv
