/*
 * Recognises by name and age what a killed writing left in a file's folder, and picks the one
 * moved-aside file that may take a missing name back. The start time of the process, read once,
 * sets the age limit for the list of leftovers. The choice starts from that list, narrows it with
 * the caller's test, then drops candidates that begin like an ordinary file beside them. Names are
 * listed through TSystemeFichiers, while dates and contents come from QFileInfo and QFile. Nothing
 * here renames or deletes: acting on the result is left to the caller.
 */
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
    // The last ')' is sought because the name may hold one too. Skipping it and the space puts
    // field 3 at index 0, hence field 22 at index 19.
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
            // With 100 ticks per second, 250 ticks give 2500 ms after boot; multiplying before
            // dividing keeps the fraction of a second.
            if (ok && parSeconde > 0)
                return QDateTime::fromMSecsSinceEpoch(demarrage * 1000 + ticks * 1000 / parSeconde);
        }
    return {};
}

// Gives exactly ATaille bytes or nothing: a shorter file counts as unreadable, so empty means
// "cannot be compared".
QByteArray Debut(const QString& ANom, int32_t ATaille)
{
    QFile f(ANom);
    if (ATaille <= 0 || !f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray octets = f.read(ATaille);
    return octets.size() == ATaille ? octets : QByteArray();
}

const QString& MotifGuid()
{
    static const QString motif =
        QStringLiteral("\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}");
    return motif;
}

} // namespace

QDateTime DebutDuProcessus()
{
    // Kept from the first call: a fallback time read afresh would move forward and make this
    // process's own files look like leftovers.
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
    const QString& guid = MotifGuid();
    // For "base.orv" this matches ".base.orv.{GUID}.tmp"; escaping keeps the dots of the name
    // literal.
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
        // isFile() follows links, so links need their own test.
        if (!entree.isFile() || entree.isSymLink() || entree.lastModified() >= debut)
            continue;
        (estTemporaire ? r.Temporaires : r.Originaux).append(entree.absoluteFilePath());
    }
    return r;
}

QString OriginalARetablir(const QString& ANomFichier, const std::function<bool(const QString&)>& AEstDuGenre,
                          int32_t AOctetsCompares, TSystemeFichiers* AFichiers)
{
    TSystemeFichiers* fs = TSystemeFichiers::OuReel(AFichiers);
    const QFileInfo info(ANomFichier);
    QStringList candidats;
    for (const QString& o : RestesFichier(ANomFichier, fs).Originaux)
        if (AEstDuGenre(o))
            candidats.append(o);
    if (candidats.isEmpty())
        return {};
    // The beginnings of the files of the same extension standing under ordinary names: a
    // moved-aside file that begins as one of them is that file's.
    const QRegularExpression original(QRegularExpression::anchoredPattern(MotifGuid() + QStringLiteral("\\..*")));
    const QString suffixe = info.suffix();
    QList<QByteArray> presents;
    for (const QString& nom : fs->Lister(info.absolutePath())) {
        const QFileInfo entree(info.absolutePath() + QLatin1Char('/') + nom);
        // Skipping GUID names that carry an extension keeps such a candidate from matching its own
        // beginning.
        if (!entree.isFile() || entree.suffix().compare(suffixe, Qt::CaseInsensitive) != 0
            || original.match(nom).hasMatch() || nom.startsWith(QLatin1Char('.')))
            continue;
        const QByteArray debut = Debut(entree.absoluteFilePath(), AOctetsCompares);
        if (!debut.isEmpty())
            presents.append(debut);
    }
    // A candidate too short or unreadable stays in: without a beginning to compare, nothing ties
    // it to another file.
    candidats.removeIf([&](const QString& c) {
        const QByteArray debut = Debut(c, AOctetsCompares);
        return !debut.isEmpty() && presents.contains(debut);
    });
    return candidats.size() == 1 ? candidats.front() : QString();
}

} // namespace orv
