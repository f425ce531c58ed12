/*
 * Runs the external pdftotext program and returns what it prints. The variant for bytes in memory
 * writes them to a temporary file and then goes through the path variant, so both answer failures
 * alike: an empty string, with the reason stored through the optional pointer.
 */
#include "platform/testing/TexteDuPdf.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

namespace orv::test {

namespace {

constexpr int KDelaiLectureMs = 30000;

QString Echec(QString* AErreur, const QString& ARaison)
{
    if (AErreur)
        *AErreur = ARaison;
    return QString();
}

} // namespace

QString TexteDuPdf(const QString& AChemin, TypeTextePdf AType, QString* AErreur)
{
    const QString outil = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (outil.isEmpty())
        return Echec(AErreur, QStringLiteral("pdftotext introuvable (paquet poppler-utils, que scripts/setup installe)"));
    QStringList arguments;
    if (AType == TypeTextePdf::MiseEnPage)
        arguments << QStringLiteral("-layout");
    // The final "-" sends the text to standard output, which is read back below; without it
    // pdftotext writes a .txt file beside the PDF.
    arguments << AChemin << QStringLiteral("-");
    QProcess p;
    p.start(outil, arguments);
    if (!p.waitForFinished(KDelaiLectureMs)) {
        p.kill();
        // Waits for the killed process to end before p is destroyed.
        p.waitForFinished();
        return Echec(AErreur, QStringLiteral("pdftotext n'a pas lu %1 en %2 s").arg(AChemin).arg(KDelaiLectureMs / 1000));
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return Echec(AErreur, QStringLiteral("pdftotext %1 : %2").arg(AChemin, QString::fromUtf8(p.readAllStandardError()).trimmed()));
    // Success clears the reason, so a string reused from an earlier call does not keep a stale
    // message.
    if (AErreur)
        AErreur->clear();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString TexteDuPdfEnMemoire(const QByteArray& APdf, TypeTextePdf AType, QString* AErreur)
{
    QTemporaryDir dossier;
    if (!dossier.isValid())
        return Echec(AErreur, QStringLiteral("dossier temporaire impossible"));
    const QString chemin = dossier.filePath(QStringLiteral("piece.pdf"));
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(APdf) != APdf.size() || !f.flush())
        return Echec(AErreur, QStringLiteral("%1 impossible à écrire").arg(chemin));
    f.close();
    // The folder is deleted when dossier goes out of scope; the call returns only after the
    // process has ended, so the file exists for the whole read.
    return TexteDuPdf(chemin, AType, AErreur);
}

} // namespace orv::test
