#pragma once
// For the tests that run the program: the user's documents folder pointed into a folder of the
// test's own through the XDG user directories (XDG_CONFIG_HOME), put back when the object goes,
// so that a dialog keeping its settings in the documents (the vIZ export's
// "FormatOVExportCoursVIZ.xml") never writes into those of whoever runs the tests.
//
//   test::TDocumentsProgrammeEssai documents(programme.Dossier.path());
//   QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);   // documents.Documents

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace orv::test {

class TDocumentsProgrammeEssai
{
public:
    explicit TDocumentsProgrammeEssai(const QString& ADossier)
        : FDefini(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")), FAncien(qgetenv("XDG_CONFIG_HOME"))
    {
        const QString config = QDir(ADossier).filePath(QStringLiteral("config"));
        Documents = QDir(ADossier).filePath(QStringLiteral("documents"));
        QDir().mkpath(config);
        QDir().mkpath(Documents);
        QFile f(QDir(config).filePath(QStringLiteral("user-dirs.dirs")));
        if (f.open(QIODevice::WriteOnly))
            f.write("XDG_DOCUMENTS_DIR=\"" + Documents.toUtf8() + "\"\n");
        qputenv("XDG_CONFIG_HOME", config.toUtf8());
    }
    ~TDocumentsProgrammeEssai()
    {
        if (FDefini)
            qputenv("XDG_CONFIG_HOME", FAncien);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    TDocumentsProgrammeEssai(const TDocumentsProgrammeEssai&) = delete;
    TDocumentsProgrammeEssai& operator=(const TDocumentsProgrammeEssai&) = delete;

    QString Documents;

private:
    bool FDefini;
    QByteArray FAncien;
};

} // namespace orv::test
