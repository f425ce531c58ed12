#include "data/fichier/RestesFichier.h"

#include "data/fichier/SystemeFichiers.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <unistd.h>

namespace orv {

namespace {

// The start of the process from /proc: its start in clock ticks after boot, and the boot time.
QDateTime LireDebutDuProcessus()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile systeme(QStringLiteral("/proc/stat"));
    if (!stat.open(QIODevice::ReadOnly) || !systeme.open(QIODevice::ReadOnly))
        return {};
    // The fields after the command name (which may hold spaces) start after its ')'.
    const QByteArray ligne = stat.readAll();
    const QList<QByteArray> champs = ligne.mid(ligne.lastIndexOf(')') + 2).split(' ');
    // Field 22 of the line is the 20th after the name.
    bool ok = false;
    const qint64 ticks = champs.size() > 19 ? champs.at(19).toLongLong(&ok) : 0;
    if (!ok)
        return {};
    for (const QByteArray& l : systeme.readAll().split('\n'))
        if (l.startsWith("btime ")) {
            const qint64 demarrage = l.mid(6).trimmed().toLongLong(&ok);
            const long parSeconde = ::sysconf(_SC_CLK_TCK);
            if (ok && parSeconde > 0)
                return QDateTime::fromMSecsSinceEpoch(demarrage * 1000 + ticks * 1000 / parSeconde);
        }
    return {};
}

} // namespace

QDateTime DebutDuProcessus()
{
    static const QDateTime debut = [] {
        const QDateTime lu = LireDebutDuProcessus();
        return lu.isValid() ? lu : QDateTime::currentDateTime();
    }();
    return debut;
}

TypeRestesFichier RestesFichier(const QString& ANomFichier, TSystemeFichiers* AFichiers)
{
    TypeRestesFichier r;
    const QFileInfo info(ANomFichier);
    const QString dossier = info.absolutePath();
    const QString extension = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString guid = QStringLiteral("\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}");
    const QRegularExpression temporaire(QRegularExpression::anchoredPattern(
        QLatin1Char('.') + QRegularExpression::escape(info.fileName()) + QLatin1Char('.') + guid + QStringLiteral("\\.tmp")));
    const QRegularExpression original(
        QRegularExpression::anchoredPattern(guid + QRegularExpression::escape(extension)),
        QRegularExpression::CaseInsensitiveOption);
    // Within a second of the start: file times may be coarser than the clock.
    const QDateTime debut = DebutDuProcessus().addSecs(-1);
    for (const QString& nom : TSystemeFichiers::OuReel(AFichiers)->Lister(dossier)) {
        const bool estTemporaire = temporaire.match(nom).hasMatch();
        if (!estTemporaire && !original.match(nom).hasMatch())
            continue;
        const QFileInfo entree(dossier + QLatin1Char('/') + nom);
        if (!entree.isFile() || entree.isSymLink() || entree.lastModified() >= debut)
            continue;
        (estTemporaire ? r.Temporaires : r.Originaux).append(entree.absoluteFilePath());
    }
    return r;
}

} // namespace orv
