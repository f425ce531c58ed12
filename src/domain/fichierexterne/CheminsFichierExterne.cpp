#include "domain/fichierexterne/CheminsFichierExterne.h"

#include "domain/fichierexterne/Messages.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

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
    return AChemin.size() >= 2 && AChemin.at(1) == QLatin1Char(':') && AChemin.at(0).isLetter();
}

void Refuser(TStatut* AStatut, const QString& AMessage)
{
    if (AStatut)
        *AStatut = TStatut::Echec(AMessage);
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

QString NormaliserCheminRelatif(const QString& ARelatif, TStatut* AStatut)
{
    if (AStatut)
        *AStatut = TStatut::Succes();
    const QString systeme = CheminRelatifEnSysteme(ARelatif);
    if (ContientCaractereControle(systeme)) {
        Refuser(AStatut, MsgCheminCaractere().arg(ARelatif));
        return QString();
    }
    if (systeme.startsWith(QLatin1Char('/')) || CommenceParUnLecteur(systeme)) {
        Refuser(AStatut, MsgCheminAbsolu().arg(ARelatif));
        return QString();
    }
    QStringList parties;
    for (const QString& p : systeme.split(QLatin1Char('/'))) {
        if (p.isEmpty() || p == QLatin1String("."))
            continue;
        if (p == QLatin1String("..")) {
            Refuser(AStatut, MsgCheminRemonte().arg(ARelatif));
            return QString();
        }
        parties.append(p);
    }
    if (parties.isEmpty()) {
        Refuser(AStatut, MsgCheminVide());
        return QString();
    }
    return parties.join(QLatin1Char('/'));
}

QString RacineNormalisee(const QString& ARacine)
{
    if (ARacine.isEmpty())
        return QString();
    QString r = QDir::cleanPath(QDir(ARacine).absolutePath());
    while (r.size() > 1 && r.endsWith(QLatin1Char('/')))
        r.chop(1);
    return r;
}

QString JoindreSousRacine(const QString& ARacine, const QString& ARelatif, TStatut* AStatut)
{
    const QString relatif = NormaliserCheminRelatif(ARelatif, AStatut);
    if (relatif.isEmpty())
        return QString();
    const QString racine = RacineNormalisee(ARacine);
    if (racine.isEmpty()) {
        Refuser(AStatut, MsgCheminHorsRacine().arg(ARelatif));
        return QString();
    }
    // Every part below the root that exists must be a plain folder or file, not a link that
    // would carry the path elsewhere.
    QString chemin = racine;
    for (const QString& p : relatif.split(QLatin1Char('/'))) {
        chemin += QLatin1Char('/') + p;
        if (QFileInfo(chemin).isSymLink()) {
            Refuser(AStatut, MsgCheminLien().arg(ARelatif));
            return QString();
        }
    }
    const QString prefixe = racine == QLatin1String("/") ? racine : racine + QLatin1Char('/');
    if (!QDir::cleanPath(chemin).startsWith(prefixe)) {
        Refuser(AStatut, MsgCheminHorsRacine().arg(ARelatif));
        return QString();
    }
    return chemin;
}

QString CheminRelatifSousRacine(const QString& AChemin, const QString& ARacine)
{
    const QString racine = RacineNormalisee(ARacine);
    if (racine.isEmpty())
        return QString();
    const QString chemin = QDir::cleanPath(QDir(AChemin).absolutePath());
    const QString prefixe = racine == QLatin1String("/") ? racine : racine + QLatin1Char('/');
    if (chemin.size() <= prefixe.size() || !chemin.startsWith(prefixe))
        return QString();
    return CheminRelatifEnDonnee(chemin.mid(prefixe.size()));
}

} // namespace orv
