/*
 * Writes a user-dirs.dirs file naming the documents folder, then points XDG_CONFIG_HOME at it
 * until the object is destroyed.
 */
#include "DocumentsDuTour.h"

#include <QDir>
#include <QFile>

namespace orv {

TDocumentsDuTour::TDocumentsDuTour(const QString& ADossier)
    : FDefini(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")), FAncien(qgetenv("XDG_CONFIG_HOME"))
{
    const QString config = QDir(ADossier).filePath(QStringLiteral("config"));
    FDocuments = QDir(ADossier).filePath(QStringLiteral("documents"));
    QDir().mkpath(config);
    QDir().mkpath(FDocuments);
    QFile f(QDir(config).filePath(QStringLiteral("user-dirs.dirs")));
    if (f.open(QIODevice::WriteOnly))
        f.write("XDG_DOCUMENTS_DIR=\"" + FDocuments.toUtf8() + "\"\n");
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
}

TDocumentsDuTour::~TDocumentsDuTour()
{
    // qgetenv gives an empty array for an unset variable too, so FDefini decides between restoring
    // and removing it.
    if (FDefini)
        qputenv("XDG_CONFIG_HOME", FAncien);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

} // namespace orv
