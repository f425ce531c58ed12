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

TStatut TMiseEnPlaceRestauration::Deplacer(const QString& ARelatif, bool ARemplacer)
{
    TDeplacement d{CheminSous(FSource, ARelatif), CheminSous(FCible, ARelatif), QString()};
    if (ARemplacer) {
        d.Remplace = CheminSous(FCote, ARelatif);
        if (!QDir().mkpath(QFileInfo(d.Remplace).absolutePath()))
            return TStatut::Echec(Format(MsgDossierNonCree(), {QFileInfo(d.Remplace).absolutePath()}));
        if (!FFichiers->Renommer(d.Vers, d.Remplace, false))
            return EchecDeplacement(d.Vers);
    }
    if (!FFichiers->Renommer(d.Depuis, d.Vers, false)) {
        const TStatut echec = EchecDeplacement(d.Vers);
        if (ARemplacer)
            (void)FFichiers->Renommer(d.Remplace, d.Vers, false);
        return echec;
    }
    FFaits.push_back(std::move(d));
    return TStatut::Succes();
}

void TMiseEnPlaceRestauration::Annuler()
{
    for (auto it = FFaits.rbegin(); it != FFaits.rend(); ++it) {
        (void)FFichiers->Renommer(it->Vers, it->Depuis, false);
        if (!it->Remplace.isEmpty())
            (void)FFichiers->Renommer(it->Remplace, it->Vers, false);
    }
    FFaits.clear();
}

} // namespace orv
