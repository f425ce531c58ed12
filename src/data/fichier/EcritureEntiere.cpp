/*
 * Puts a whole content under a name by writing a hidden neighbour file first and renaming it last,
 * so a reader of the target finds the old content or the new one. EcrireFichierEntier clears
 * leftovers, copies, flushes, closes, then renames; FichierEntierPossible tries the same creation
 * and then a real opening of the target. Both go through the TSystemeFichiers given, or the real
 * one.
 */
#include "data/fichier/EcritureEntiere.h"

#include "core/serialisation/Stream.h"
#include "data/fichier/CauseCreation.h"
#include "data/fichier/FichierReseau.h"
#include "data/fichier/Messages.h"
#include "data/fichier/RestesFichier.h"
#include "data/fichier/SystemeFichiers.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Guid.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace orv {

QString NomTemporaireDe(const QString& ACible)
{
    const QFileInfo info(ACible);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.')
           + TGUID::Nouveau().ToString() + QStringLiteral(".tmp");
}

void EcrireFichierEntier(const QString& ACible, TStream& ASource, int64_t ATaille, unsigned AModeMaximal,
                         TSystemeFichiers* AFichiers)
{
    TSystemeFichiers* fs = TSystemeFichiers::OuReel(AFichiers);
    const QString cible = QFileInfo(ACible).absoluteFilePath();
    // The temporaries of earlier writings to this target that were killed before their rename
    // would stay for ever: this writing removes them first.
    for (const QString& reste : RestesFichier(cible, fs).Temporaires)
        (void)fs->Supprimer(reste);
    const QString temporaire = NomTemporaireDe(cible);
    // O_EXCL makes the opening fail on a name that exists, so no other file is written over; the
    // mask keeps only the permission bits.
    const int fd = fs->Ouvrir(temporaire, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, AModeMaximal & 0777);
    if (fd < 0)
        throw ErreurCreationFichier(cible, errno);
    bool complet = true;
    // Taken from errno at the failing call, since the closing and removal below may change errno.
    // It stays 0 when the source ends early, which gives the general message.
    int cause = 0;
    char tampon[64 * 1024];
    // With full reads, 150000 bytes go in blocks of 65536, 65536 and 18928. A source that ends
    // before ATaille bytes is a failure, and a size of 0 gives an empty file.
    for (int64_t reste = ATaille; complet && reste > 0;) {
        const int64_t lus = ASource.Read(tampon, std::min<int64_t>(reste, sizeof(tampon)));
        complet = lus > 0 && fs->EcrireTout(fd, tampon, lus);
        if (!complet && lus > 0)
            cause = errno;
        reste -= std::max<int64_t>(lus, 0);
    }
    // The content must be on the disk before the rename, or a crash could leave the target's name
    // on incomplete data.
    if (complet && !fs->Vider(fd)) {
        complet = false;
        cause = errno;
    }
    fs->Fermer(fd);
    if (!complet) {
        fs->Supprimer(temporaire);
        // A full disk says so first: the user can free space and try again.
        if (cause == ENOSPC || cause == EDQUOT)
            throw EWriteError(fichier::MsgDisquePlein().arg(cible));
        throw EWriteError(fichier::MsgEcritureImpossible().arg(cible));
    }
    if (!fs->Renommer(temporaire, cible, true)) {
        fs->Supprimer(temporaire);
        throw EFCreateError(fichier::MsgImpossibleCreerFichier().arg(cible));
    }
    (void)fs->ViderDossier(QFileInfo(cible).absolutePath());
}

bool FichierEntierPossible(const QString& ACible, TSystemeFichiers* AFichiers)
{
    TSystemeFichiers* fs = TSystemeFichiers::OuReel(AFichiers);
    const QString cible = QFileInfo(ACible).absoluteFilePath();
    const QString sonde = NomTemporaireDe(cible);
    const int fd = fs->Ouvrir(sonde, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    fs->Fermer(fd);
    fs->Supprimer(sonde);
    struct stat infos = {};
    // lstat does not follow links, so a symbolic link at the target is refused below as not a
    // regular file. Only ENOENT means that the name is free; another error answers no.
    if (::lstat(QFile::encodeName(cible).constData(), &infos) != 0)
        return errno == ENOENT;
    if (!S_ISREG(infos.st_mode))
        return false;
    try {
        // Opened and closed: nothing written, the content and its date stay.
        TFichierReseau essai(cible, TypeModeOuvertureFichier::GOF_LectureEcriture, nullptr, false, false, false, fs);
    } catch (...) {
        return false;
    }
    return true;
}

} // namespace orv
