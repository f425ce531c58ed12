#include "core/fichiers/SXFile.h"

#include "core/fichiers/CheminsFichiers.h"
#include "core/fichiers/SXPath.h"
#include "platform/rtl/Guid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace orv {

TDateTime TFile::CreationTime(const QString& APath)
{
    const QFileInfo info(APath);
    if (!info.exists())
        return TDateTime(0);
    QDateTime t = info.birthTime();
    if (!t.isValid())
        t = info.metadataChangeTime();
    return TDateTime::DepuisQDateTime(t.toLocalTime());
}

TDateTime TFile::LastWriteTime(const QString& APath)
{
    const QFileInfo info(APath);
    if (!info.exists())
        return TDateTime(0);
    return TDateTime::DepuisQDateTime(info.lastModified().toLocalTime());
}

TStatut TFile::Delete(const QString& APath)
{
    const QByteArray chemin = QFile::encodeName(APath);
    if (::unlink(chemin.constData()) == 0)
        return TStatut::Succes();
    return TStatut::Echec(QString::fromLocal8Bit(std::strerror(errno)));
}

bool TFile::Exists(const QString& APath)
{
    return !APath.isEmpty() && QFileInfo(APath).isFile();
}

bool TFile::SameFile(const QString& APath1, const QString& APath2)
{
    QFile a(APath1);
    QFile b(APath2);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        return false;
    if (a.size() != b.size())
        return false;
    constexpr qint64 KBloc = 64 * 1024;
    while (!a.atEnd()) {
        const QByteArray ba = a.read(KBloc);
        const QByteArray bb = b.read(KBloc);
        if (ba != bb)
            return false;
        if (ba.isEmpty())
            break;
    }
    return true;
}

QString TFile::ExactFileCase(const QString& APath)
{
    const QFileInfo info(APath);
    const QString nom = info.fileName();
    if (nom.isEmpty())
        return QString();
    const QDir dossier(info.absolutePath());
    const QStringList entrees =
        dossier.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& e : entrees)
        if (e.compare(nom, Qt::CaseInsensitive) == 0)
            return QDir::cleanPath(dossier.absolutePath()) + QLatin1Char('/') + e;
    return QString();
}

int64_t TFile::GetSize(const QString& APath)
{
    const QFileInfo info(APath);
    return info.isFile() ? info.size() : 0;
}

QString TFile::ExpandName(const QString& APath)
{
    if (APath.contains(QLatin1Char('/')) || APath.contains(QLatin1Char('\\')))
        return APath;
    return TPath::GetFullPath(APath);
}

QString TFile::ReplaceIllegalChars(const QString& APath, QChar AReplaceTo, const QString& AExtraIllegal)
{
    static const QString KIllegaux = QStringLiteral("\\/:*?\"<>|");
    QString r = APath;
    for (QChar& c : r)
        if (KIllegaux.contains(c) || AExtraIllegal.contains(c))
            c = AReplaceTo;
    return r;
}

void TFile::ModifierDateDeCreationDuFichier(const QString& ANomFichier, TDateTime ADateCreation)
{
    QFile f(ANomFichier);
    if (!f.open(QIODevice::ReadWrite))
        return;
    // Most file systems here keep the birth time to themselves: the request is then ignored.
    f.setFileTime(ADateCreation.VersQDateTime(), QFileDevice::FileBirthTime);
}

bool TFile::DroitReelDEcrireDansRepertoire(const QString& APathRep)
{
    const QString chemin = TPath::Make(APathRep, TGUID::Nouveau().ToString());
    QFile f(chemin);
    if (!f.open(QIODevice::NewOnly | QIODevice::WriteOnly))
        return false;
    f.close();
    return f.remove();
}

bool TFile::EstCheminUNC(const QString& APathRep)
{
    return APathRep.startsWith(QLatin1String("\\\\")) || APathRep.startsWith(QLatin1String("//"));
}

QString TFile::NomFichierTemporaire(const QString& APathRep, const QString& APrefixe, const QString& AExtension)
{
    const QString dossier = APathRep.isEmpty() ? RepertoireTemporaire() : APathRep;
    QString extension = AExtension.isEmpty() ? QStringLiteral(".tmp") : AExtension;
    if (!extension.startsWith(QLatin1Char('.')))
        extension.prepend(QLatin1Char('.'));
    QTemporaryFile f(TPath::Make(dossier, APrefixe + QStringLiteral("XXXXXX") + extension));
    f.setAutoRemove(false);
    if (!f.open())
        return QString();
    return f.fileName();
}


} // namespace orv
