#include "app/archives/MiseEnPlaceRestauration.h"

#include "app/archives/MessagesArchives.h"
#include "data/fichier/SystemeFichiers.h"
#include "platform/rtl/Format.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace orv {

using namespace archives;

namespace {

QString CheminSous(const QString& ARacine, const QString& ARelatif)
{
    return ARelatif.isEmpty() ? ARacine : ARacine + QLatin1Char('/') + ARelatif;
}

TStatut EchecDeplacement(const QString& AChemin)
{
    return TStatut::Echec(Format(MsgFichierNonEcrit(), {AChemin, QString::fromLocal8Bit(std::strerror(errno))}));
}

} // namespace

TMiseEnPlaceRestauration::TMiseEnPlaceRestauration(TSystemeFichiers* AFichiers, QString ASource, QString ACible,
                                                   QString ACote)
    : FFichiers(TSystemeFichiers::OuReel(AFichiers)), FSource(std::move(ASource)), FCible(std::move(ACible)),
      FCote(std::move(ACote))
{
}

TStatut TMiseEnPlaceRestauration::Placer()
{
    return PlacerDossier(QString());
}

TStatut TMiseEnPlaceRestauration::PlacerDossier(const QString& ARelatif)
{
    for (const QString& nom : FFichiers->Lister(CheminSous(FSource, ARelatif))) {
        const QString relatif = ARelatif.isEmpty() ? nom : ARelatif + QLatin1Char('/') + nom;
        const QFileInfo source(CheminSous(FSource, relatif));
        const QFileInfo cible(CheminSous(FCible, relatif));
        const bool cibleExiste = cible.exists() || cible.isSymLink();
        const bool cibleDossier = cibleExiste && cible.isDir() && !cible.isSymLink();
        TStatut s;
        if (source.isDir() && cibleDossier)
            s = PlacerDossier(relatif);
        else if (!source.isDir() && cibleDossier)
            // A folder of the target is never given up for a file of the archive.
            s = TStatut::Echec(Format(MsgFichierNonEcrit(), {cible.filePath(), MsgDossierALaPlace()}));
        else
            s = Deplacer(relatif, cibleExiste);
        if (!s)
            return s;
    }
    return TStatut::Succes();
}

bool TMiseEnPlaceRestauration::Echanger(const QString& APremier, const QString& ASecond, bool& AEchangeImpossible)
{
    if (FFichiers->Echanger(APremier, ASecond))
        return true;
    AEchangeImpossible = errno == EINVAL || errno == ENOSYS || errno == ENOTSUP;
    return false;
}

TStatut TMiseEnPlaceRestauration::Deplacer(const QString& ARelatif, bool ARemplacer)
{
    TDeplacement d{CheminSous(FSource, ARelatif), CheminSous(FCible, ARelatif), QString(), false};
    if (!ARemplacer) {
        if (!FFichiers->Renommer(d.Depuis, d.Vers, false))
            return EchecDeplacement(d.Vers);
        FFaits.push_back(std::move(d));
        return TStatut::Succes();
    }
    d.Remplace = CheminSous(FCote, ARelatif);
    if (!QDir().mkpath(QFileInfo(d.Remplace).absolutePath()))
        return TStatut::Echec(Format(MsgDossierNonCree(), {QFileInfo(d.Remplace).absolutePath()}));
    // The restored entry and the target's take each other's place in one step: the target's
    // name always names a whole file, the former one or the restored one, whenever the program
    // is stopped. The former one then goes aside.
    bool echangeImpossible = false;
    if (Echanger(d.Depuis, d.Vers, echangeImpossible)) {
        d.Echange = true;
        if (!FFichiers->Renommer(d.Depuis, d.Remplace, false)) {
            const TStatut echec = EchecDeplacement(d.Depuis);
            (void)FFichiers->Echanger(d.Depuis, d.Vers);
            return echec;
        }
        FFaits.push_back(std::move(d));
        return TStatut::Succes();
    }
    if (!echangeImpossible)
        return EchecDeplacement(d.Vers);
    // A file system without the exchange: aside, then in; a stop between the two leaves the
    // former entry in the hidden folder.
    if (!FFichiers->Renommer(d.Vers, d.Remplace, false))
        return EchecDeplacement(d.Vers);
    if (!FFichiers->Renommer(d.Depuis, d.Vers, false)) {
        const TStatut echec = EchecDeplacement(d.Vers);
        (void)FFichiers->Renommer(d.Remplace, d.Vers, false);
        return echec;
    }
    FFaits.push_back(std::move(d));
    return TStatut::Succes();
}

void TMiseEnPlaceRestauration::Annuler()
{
    for (auto it = FFaits.rbegin(); it != FFaits.rend(); ++it) {
        if (it->Echange) {
            // Back in one step as well: the former entry returns beside the restored one, and
            // the two take each other's place again.
            if (FFichiers->Renommer(it->Remplace, it->Depuis, false))
                (void)FFichiers->Echanger(it->Depuis, it->Vers);
            continue;
        }
        (void)FFichiers->Renommer(it->Vers, it->Depuis, false);
        if (!it->Remplace.isEmpty())
            (void)FFichiers->Renommer(it->Remplace, it->Vers, false);
    }
    FFaits.clear();
}

} // namespace orv
