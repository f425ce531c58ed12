/*
 * Derives a base's document folder from its file name, then walks the former folder and copies
 * each file to the same relative path under the new one. The walk stops at the first failure, and
 * the files already copied stay.
 */
#include "app/base/DocumentsJoints.h"

#include "app/base/Messages.h"
#include "platform/rtl/Format.h"
#include "platform/system/FichierEntier.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace orv {

QString DossierDocumentsJoints(const QString& ANomBase)
{
    const QFileInfo info(ANomBase);
    // Only the last suffix is dropped: "lycee.v2.orv" gives the folder "lycee.v2".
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
        // The iterator does not enter linked folders, but it still lists links to files, so these
        // are skipped here.
        if (QFileInfo(fichier).isSymLink())
            continue;
        const QString destination = QDir(cible).filePath(racine.relativeFilePath(fichier));
        // Parents are made per file, so empty sub-folders are not reproduced.
        if (!QDir().mkpath(QFileInfo(destination).absolutePath()))
            return TStatut::Echec(Format(appbase::MsgDossierImpossible(), {QFileInfo(destination).absolutePath()}));
        // An earlier file at the destination stays whole until the copy is; a refusal names the
        // file and says why ("Disque plein" first).
        if (TStatut s = CopierFichierEntier(fichier, destination); !s)
            return s;
    }
    return TStatut::Succes();
}

} // namespace orv
