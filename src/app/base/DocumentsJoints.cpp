#include "app/base/DocumentsJoints.h"

#include "app/base/Messages.h"
#include "platform/rtl/Format.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace orv {

QString DossierDocumentsJoints(const QString& ANomBase)
{
    const QFileInfo info(ANomBase);
    return QDir(info.absolutePath()).filePath(info.completeBaseName());
}

TStatut CopierDocumentsJoints(const QString& AAncienNom, const QString& ANouveauNom)
{
    const QString source = QDir::cleanPath(DossierDocumentsJoints(AAncienNom));
    const QString cible = QDir::cleanPath(DossierDocumentsJoints(ANouveauNom));
    if (source == cible || !QFileInfo(source).isDir())
        return TStatut::Succes();
    const QDir racine(source);
    QDirIterator it(source, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fichier = it.next();
        if (QFileInfo(fichier).isSymLink())
            continue;
        const QString destination = QDir(cible).filePath(racine.relativeFilePath(fichier));
        if (!QDir().mkpath(QFileInfo(destination).absolutePath()))
            return TStatut::Echec(Format(appbase::MsgDossierImpossible(), {QFileInfo(destination).absolutePath()}));
        if (QFileInfo::exists(destination))
            QFile::remove(destination);
        if (!QFile::copy(fichier, destination))
            return TStatut::Echec(Format(appbase::MsgCopieImpossible(), {fichier, destination}));
    }
    return TStatut::Succes();
}

} // namespace orv
