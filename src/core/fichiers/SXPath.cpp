#include "core/fichiers/SXPath.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace orv {

bool TPath::ARacinePropre(const QString& APath)
{
    if (APath.startsWith(QLatin1Char('/')) || APath.startsWith(QLatin1String("\\\\")))
        return true;
    return APath.size() >= 2 && APath.at(1) == QChar(VolumeSeparatorChar) && APath.at(0).isLetter();
}

QString TPath::Make(const QString& ADirectory, const QString& AFileName, bool AExpand)
{
    QString r;
    if (ADirectory.isEmpty() || ARacinePropre(AFileName))
        r = AFileName;
    else if (ADirectory.endsWith(QLatin1Char('/')))
        r = ADirectory + AFileName;
    else
        r = ADirectory + QLatin1Char('/') + AFileName;
    return AExpand ? GetFullPath(r) : r;
}

QString TPath::GetFullPath(const QString& APath)
{
    if (APath.isEmpty())
        return QString();
    return QDir::cleanPath(QFileInfo(APath).absoluteFilePath());
}

bool TPath::Exists(const QString& APath)
{
    return !APath.isEmpty() && QFileInfo::exists(APath);
}

QString TPath::SubstituerVariablesDEnvironnement(const QString& APath)
{
    static const QRegularExpression variable(QStringLiteral("%([^%]+)%"));
    QString r;
    qsizetype position = 0;
    for (auto it = variable.globalMatch(APath); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        r += APath.mid(position, m.capturedStart() - position);
        const QString nom = m.captured(1);
        r += qEnvironmentVariableIsSet(nom.toLocal8Bit().constData()) ? qEnvironmentVariable(nom.toLocal8Bit().constData())
                                                                      : m.captured(0);
        position = m.capturedEnd();
    }
    r += APath.mid(position);
    while (r.endsWith(QChar(0)))
        r.chop(1);
    return r;
}

} // namespace orv
