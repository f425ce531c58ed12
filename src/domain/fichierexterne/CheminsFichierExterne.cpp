/*
 * Checks the relative paths a base holds, joins them to a root folder and turns full paths back
 * into relative ones. JoindreSousRacine first normalises the relative part, then the root, then
 * walks down the parts looking for links. CheminRelatifSousRacine goes the other way and compares
 * against the same form of the root. Refusals come back as a failed status with a message, or as
 * an empty string from CheminRelatifSousRacine.
 */
#include "domain/fichierexterne/CheminsFichierExterne.h"

#include "domain/fichierexterne/Messages.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <utility>

namespace orv {

using namespace fichierexterne;

namespace {

bool ContientCaractereControle(const QString& AChemin)
{
    for (QChar c : AChemin)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    return false;
}

// "C:" and the like: a drive names its own root.
bool CommenceParUnLecteur(const QString& AChemin)
{
    // The size test comes first because at() needs a valid index. "c:x" counts as a drive even
    // without a separator.
    return AChemin.size() >= 2 && AChemin.at(1) == QLatin1Char(':') && AChemin.at(0).isLetter();
}

} // namespace

QString CheminRelatifEnSysteme(const QString& ARelatif)
{
    QString r = ARelatif;
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return r;
}

QString CheminRelatifEnDonnee(const QString& ARelatif)
{
    QString r = ARelatif;
    r.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return r;
}

TStatutOu<QString> NormaliserCheminRelatif(const QString& ARelatif)
{
    // Converting first lets the later tests look for "/" alone: a network path then starts with
    // "//" and is refused as absolute.
    const QString systeme = CheminRelatifEnSysteme(ARelatif);
    if (ContientCaractereControle(systeme))
        return TStatut::Echec(MsgCheminCaractere().arg(ARelatif));
    if (systeme.startsWith(QLatin1Char('/')) || CommenceParUnLecteur(systeme))
        return TStatut::Echec(MsgCheminAbsolu().arg(ARelatif));
    QStringList parties;
    for (const QString& p : systeme.split(QLatin1Char('/'))) {
        if (p.isEmpty() || p == QLatin1String("."))
            continue;
        // Refused even when the path would stay below the root, as in "a/../b". Only a whole part
        // counts, so "a..b.txt" passes.
        if (p == QLatin1String(".."))
            return TStatut::Echec(MsgCheminRemonte().arg(ARelatif));
        parties.append(p);
    }
    // Reached for "" or "."; an empty result would otherwise designate the root itself.
    if (parties.isEmpty())
        return TStatut::Echec(MsgCheminVide());
    return parties.join(QLatin1Char('/'));
}

QString RacineNormalisee(const QString& ARacine)
{
    // QDir takes an empty path for the current folder, so without this test an empty root would
    // become that folder.
    if (ARacine.isEmpty())
        return QString();
    QString r = QDir::cleanPath(QDir(ARacine).absolutePath());
    // The size test keeps "/" whole.
    while (r.size() > 1 && r.endsWith(QLatin1Char('/')))
        r.chop(1);
    return r;
}

TStatutOu<QString> JoindreSousRacine(const QString& ARacine, const QString& ARelatif)
{
    TStatutOu<QString> normalise = NormaliserCheminRelatif(ARelatif);
    if (!normalise)
        return normalise;
    const QString relatif = std::move(normalise).Valeur();
    const QString racine = RacineNormalisee(ARacine);
    if (racine.isEmpty())
        return TStatut::Echec(MsgCheminHorsRacine().arg(ARelatif));
    // Every part below the root that exists must be a plain folder or file, not a link that
    // would carry the path elsewhere.
    QString chemin = racine;
    for (const QString& p : relatif.split(QLatin1Char('/'))) {
        chemin += QLatin1Char('/') + p;
        // A part that does not exist yet is not a link, so the path of a file still to be created
        // passes.
        if (QFileInfo(chemin).isSymLink())
            return TStatut::Echec(MsgCheminLien().arg(ARelatif));
    }
    // The closing separator stops "/bases/Lycee" from matching "/bases/LyceeX". The root "/"
    // already ends with it.
    const QString prefixe = racine == QLatin1String("/") ? racine : racine + QLatin1Char('/');
    if (!QDir::cleanPath(chemin).startsWith(prefixe))
        return TStatut::Echec(MsgCheminHorsRacine().arg(ARelatif));
    return chemin;
}

QString CheminRelatifSousRacine(const QString& AChemin, const QString& ARacine)
{
    const QString racine = RacineNormalisee(ARacine);
    if (racine.isEmpty())
        return QString();
    const QString chemin = QDir::cleanPath(QDir(AChemin).absolutePath());
    const QString prefixe = racine == QLatin1String("/") ? racine : racine + QLatin1Char('/');
    // A path no longer than the prefix has nothing below the root; this covers the root itself.
    if (chemin.size() <= prefixe.size() || !chemin.startsWith(prefixe))
        return QString();
    return CheminRelatifEnDonnee(chemin.mid(prefixe.size()));
}

} // namespace orv
