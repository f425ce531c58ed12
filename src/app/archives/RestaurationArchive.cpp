#include "app/archives/RestaurationArchive.h"

#include "app/archives/AccesBasesArchives.h"
#include "app/archives/CheminsArchive.h"
#include "app/archives/LecteurZip.h"
#include "app/archives/MessagesArchives.h"
#include "app/archives/MiseEnPlaceRestauration.h"
#include "data/fichier/SystemeFichiers.h"
#include "platform/rtl/Format.h"
#include "runtime/application/Progression.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <vector>

namespace orv {

using namespace archives;

namespace {

// The folders made for a restore, outermost first; removed again, innermost first and only
// when empty, unless the restore went through.
class TDossiersCreesRestauration
{
public:
    explicit TDossiersCreesRestauration(const QString& ADossier)
    {
        for (QFileInfo d(ADossier); !d.exists() && !d.isSymLink() && !d.isRoot();
             d = QFileInfo(d.absolutePath()))
            FCrees.insert(FCrees.begin(), d.absoluteFilePath());
    }
    ~TDossiersCreesRestauration()
    {
        if (FGardes)
            return;
        for (auto it = FCrees.rbegin(); it != FCrees.rend(); ++it)
            QDir().rmdir(*it);
    }
    TDossiersCreesRestauration(const TDossiersCreesRestauration&) = delete;
    TDossiersCreesRestauration& operator=(const TDossiersCreesRestauration&) = delete;
    void Garder() { FGardes = true; }

private:
    std::vector<QString> FCrees;
    bool FGardes = false;
};

bool EstDisquePlein(int AErreur)
{
    return AErreur == ENOSPC || AErreur == EDQUOT;
}

// A failure of writing ACible (its final place, as the user knows it), told by its cause.
TStatut EchecEcriture(int AErreur, const QString& ADossier, const QString& ACible)
{
    const QString pourquoi = EstDisquePlein(AErreur)
                                 ? Format(MsgDisquePlein(), {ADossier, ACible})
                                 : Format(MsgFichierNonEcrit(), {ACible, QString::fromLocal8Bit(std::strerror(AErreur))});
    return TStatut::Echec(pourquoi + QLatin1Char(' ') + MsgRienRecupere());
}

// A folder that could not be made (ADossierCree, as the user knows it).
TStatut EchecDossier(int AErreur, const QString& ADossier, const QString& ADossierCree)
{
    const QString pourquoi = EstDisquePlein(AErreur) ? Format(MsgDisquePlein(), {ADossier, ADossierCree})
                                                     : Format(MsgDossierNonCree(), {ADossierCree});
    return TStatut::Echec(pourquoi + QLatin1Char(' ') + MsgRienRecupere());
}

TStatut EchecRienRecupere(const TStatut& AStatut)
{
    return TStatut::Echec(AStatut.Message() + QLatin1Char(' ') + MsgRienRecupere());
}

} // namespace

TRestaurationArchive::TRestaurationArchive(TContexteRestauration AContexte)
    : FContexte(std::move(AContexte)), FFichiers(TSystemeFichiers::OuReel(FContexte.Fichiers))
{
}

int64_t TRestaurationArchive::EspaceLibre(const QString& ADossier) const
{
    if (FContexte.EspaceLibre)
        return FContexte.EspaceLibre(ADossier);
    const QStorageInfo disque(ADossier);
    return disque.isValid() ? disque.bytesAvailable() : -1;
}

TStatut TRestaurationArchive::Restaurer(const QString& AArchive, const QString& ANomBase)
{
    FInterrompue = false;
    IProgression* const patience = FContexte.Progression;
    const auto interrompre = [this, patience] {
        FInterrompue = patience && patience->Interruption();
        return FInterrompue;
    };
    const TStatut annulee = TStatut::Echec(MsgRienRecupere());

    TLecteurZip zip(AArchive);
    if (TStatut s = zip.Ouvrir(); !s)
        return s;
    if (patience)
        patience->SetValeurMax(uint32_t(zip.NombreEntrees()));

    const QFileInfo cible(ANomBase);
    const QString dossier = cible.absolutePath();
    const QString nomCible = cible.fileName();
    const QString nouveau = nomCible.left(nomCible.size() - ExtensionNom(nomCible).size());

    // Every name is checked before anything is written: a crafted archive writes nothing.
    std::vector<QString> chemins;
    chemins.reserve(size_t(zip.NombreEntrees()));
    int32_t entreeBase = -1;
    for (int32_t i = 0; i < zip.NombreEntrees(); ++i) {
        const QString sur = CheminEntreeSur(zip.Entree(i).Nom);
        if (sur.isEmpty())
            return TStatut::Echec(Format(MsgCheminInterdit(), {zip.Entree(i).Nom}));
        if (entreeBase < 0 && !sur.endsWith(QLatin1Char('/')) && EstExtensionBaseArchivee(ExtensionNom(sur)))
            entreeBase = i;
        chemins.push_back(sur);
    }
    if (entreeBase < 0)
        return TStatut::Echec(Format(MsgArchiveSansBase(), {AArchive}));
    const QString cheminBase = chemins[size_t(entreeBase)];
    const QString nomBaseArchive = cheminBase.mid(cheminBase.lastIndexOf(QLatin1Char('/')) + 1);
    const QString ancien = nomBaseArchive.left(nomBaseArchive.size() - ExtensionNom(nomBaseArchive).size());
    // The names as they will be in the target folder.
    for (int32_t i = 0; i < zip.NombreEntrees(); ++i) {
        // The base file itself takes exactly the name the user chose.
        QString& relatif = chemins[size_t(i)];
        relatif = i == entreeBase && !cheminBase.contains(QLatin1Char('/'))
                      ? nomCible
                      : CheminEntreeSur(RemplacerRadical(relatif, ancien, nouveau));
        if (relatif.isEmpty())
            return TStatut::Echec(Format(MsgCheminInterdit(), {zip.Entree(i).Nom}));
    }

    // A file the restore would replace that a base holds open (this program's own among them)
    // is never replaced under it.
    for (const QString& relatif : chemins) {
        const QString enPlace = dossier + QLatin1Char('/') + relatif;
        if (!relatif.endsWith(QLatin1Char('/')) && QFileInfo(enPlace).isFile() && !BaseLibreExclusivement(enPlace))
            return TStatut::Echec(Format(MsgFichierNonEcrit(), {enPlace, MsgFichierEnCoursDUtilisation()})
                                  + QLatin1Char(' ') + MsgRienRecupere());
    }

    // What the archive declares, against the limits, before a byte is written.
    int64_t total = 0;
    if (TStatut s = VerifierLimitesRestauration(zip.Entrees(), FContexte.Limites, AArchive, total); !s)
        return s;
    if (patience)
        patience->Progresser(1);
    if (interrompre())
        return annulee;

    // The target folder, made when missing, and the disk's room for what the archive declares.
    TDossiersCreesRestauration crees(dossier);
    if (!QDir().mkpath(dossier))
        return TStatut::Echec(Format(MsgDossierNonCree(), {dossier}));
    const int64_t necessaire = total + FContexte.Limites.MargeEspaceLibre;
    if (const int64_t libre = EspaceLibre(dossier); libre >= 0 && necessaire > libre)
        return TStatut::Echec(Format(MsgEspaceInsuffisant(), {dossier, TexteOctets(necessaire), TexteOctets(libre)}));

    // Everything is written into a hidden folder beside the target, which goes however the
    // restore ends; the target's replaced files wait in it until the restore went through.
    QTemporaryDir temporaire(dossier + QStringLiteral("/.") + nomCible + QStringLiteral(".restauration-XXXXXX"));
    if (!temporaire.isValid())
        return TStatut::Echec(Format(MsgFichierNonEcrit(), {dossier, temporaire.errorString()}) + QLatin1Char(' ')
                              + MsgRienRecupere());
    const QString source = temporaire.path() + QStringLiteral("/nouveau");
    const QString cote = temporaire.path() + QStringLiteral("/ancien");
    if (!QDir().mkpath(source))
        return EchecDossier(errno, dossier, dossier);

    const int64_t intervalle = std::max<int64_t>(FContexte.Limites.OctetsEntreInterrogations, 1);
    int64_t depuisInterrogation = 0;
    for (int32_t i = 0; i < zip.NombreEntrees(); ++i) {
        const QString& relatif = chemins[size_t(i)];
        const QString chemin = source + QLatin1Char('/') + relatif;
        const QString enPlace = dossier + QLatin1Char('/') + relatif;
        if (relatif.endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(chemin))
                return EchecDossier(errno, dossier, enPlace);
        } else {
            if (!QDir().mkpath(QFileInfo(chemin).absolutePath()))
                return EchecDossier(errno, dossier, QFileInfo(enPlace).absolutePath());
            // A restored base holds its users' web passwords in clear: its files are the user's alone.
            const int fd = FFichiers->Ouvrir(chemin, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
            if (fd < 0)
                return EchecEcriture(errno, dossier, enPlace);
            int erreur = 0;
            bool interrompu = false;
            const TRecepteurZip recepteur = [&](const char* ADonnees, int64_t ATaille) {
                if (!FFichiers->EcrireTout(fd, ADonnees, ATaille)) {
                    erreur = errno;
                    return false;
                }
                depuisInterrogation += ATaille;
                if (depuisInterrogation >= intervalle && patience) {
                    depuisInterrogation = 0;
                    // Lets the box paint and take a click, then looks at its cancel button.
                    patience->Progresser(0);
                    interrompu = interrompre();
                    return !interrompu;
                }
                return true;
            };
            TArretExtractionZip arret = TArretExtractionZip::Aucun;
            TStatut s = zip.Extraire(i, recepteur, &arret);
            // Flushed to the disk before it is moved into place, as a file saved whole is.
            if (s && !FFichiers->Vider(fd)) {
                erreur = errno;
                arret = TArretExtractionZip::Recepteur;
                s = TStatut::Echec(QString());
            }
            FFichiers->Fermer(fd);
            if (interrompu)
                return annulee;
            if (!s)
                return arret == TArretExtractionZip::Recepteur ? EchecEcriture(erreur, dossier, enPlace)
                                                               : EchecRienRecupere(s);
        }
        if (patience)
            patience->Progresser(1);
        if (interrompre())
            return annulee;
    }
    zip.Fermer();

    // All written and checked: into place, or back as it was.
    TMiseEnPlaceRestauration placement(FFichiers, source, dossier, cote);
    if (TStatut s = placement.Placer(); !s) {
        placement.Annuler();
        return EchecRienRecupere(s);
    }
    (void)FFichiers->ViderDossier(dossier);
    crees.Garder();
    return TStatut::Succes();
}

} // namespace orv
