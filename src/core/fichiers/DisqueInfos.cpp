/*
 * Finds the drive behind a path, classifies it and probes its state. LecteurDe reduces a path to a
 * mount point or a network share, Sonder opens that root and turns the system's error into a
 * status with its message, and TypeDuStockage derives the type from the file system and the
 * device. The static methods take either a path or a ready drive, told apart by AEstUnLecteur; the
 * instance methods pass the drive found at construction. TSXPartition rests on the same
 * classification.
 */
#include "core/fichiers/DisqueInfos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>
#include <utility>
#include <dirent.h>
#include <sys/statvfs.h>

namespace orv {

namespace {

const char* const KEtatIndetermine = "Le disque est dans un état indéterminé.";

bool EstCheminReseau(const QString& AChemin)
{
    return AChemin.startsWith(QLatin1String("//")) || AChemin.startsWith(QLatin1String("\\\\"));
}

bool EstLettreLecteur(const QString& AChemin)
{
    // Accepts "C" or "C:…"; "bases/x.orv" fails because its second character is not a colon.
    return AChemin.size() >= 1 && AChemin.at(0).isLetter()
           && (AChemin.size() == 1 || AChemin.at(1) == QLatin1Char(':'));
}

QString LecteurAvecSeparateur(const QString& ALecteur)
{
    return ALecteur.endsWith(QLatin1Char('/')) ? ALecteur : ALecteur + QLatin1Char('/');
}

// The removable flag the kernel gives for the block device behind a mount (a partition's
// flag is its disk's).
bool PeripheriqueAmovible(const QByteArray& APeripherique)
{
    if (!APeripherique.startsWith("/dev/"))
        return false;
    const QString nom = QString::fromLocal8Bit(APeripherique.mid(5));
    // The entries of /sys/class/block are links; the resolved path leads to the device's own
    // folder, where a partition's folder lies inside its disk's. It is empty when the device has
    // no entry there.
    const QString bloc = QFileInfo(QStringLiteral("/sys/class/block/") + nom).canonicalFilePath();
    if (bloc.isEmpty())
        return false;
    // The device's folder is tried first, then its parent: for sdb1, which has no such file of its
    // own, the answer comes from sdb. The first file that opens decides.
    for (const QString& dossier : {bloc, QFileInfo(bloc).path()}) {
        QFile f(dossier + QStringLiteral("/removable"));
        if (f.open(QIODevice::ReadOnly))
            return f.readAll().trimmed() == "1";
    }
    return false;
}

TypeLecteur TypeDuStockage(const QStorageInfo& AStockage)
{
    if (!AStockage.isValid())
        return TypeLecteur::SansRacine;
    const QByteArray type = AStockage.fileSystemType();
    // The file system type is judged before the removable flag, so a disc in a removable reader is
    // reported as CDROM and not as Amovible.
    if (TDisqueInfos::EstSystemeFichiersDistant(type))
        return TypeLecteur::Distant;
    if (type == "iso9660" || type == "udf")
        return TypeLecteur::CDROM;
    if (type == "tmpfs" || type == "ramfs")
        return TypeLecteur::DisqueRAM;
    if (PeripheriqueAmovible(AStockage.device()))
        return TypeLecteur::Amovible;
    return TypeLecteur::Fixe;
}

} // namespace

bool TDisqueInfos::EstSystemeFichiersDistant(const QByteArray& AType)
{
    // Entries must be in lower case, since the type is lowered before an exact comparison. A FUSE
    // file system needs its full name here, as "fuse.sshfs".
    static const QList<QByteArray> distants = {
        "nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "coda", "9p", "sshfs",
        "fuse.sshfs", "davfs", "fuse.davfs", "fuse.rclone", "glusterfs", "fuse.glusterfs",
        "ceph", "fuse.ceph", "lustre", "beegfs", "gpfs", "fuse.s3fs", "fuse.gvfsd-fuse"};
    return distants.contains(AType.toLower());
}

EDiskStatus TDisqueInfos::StatutDepuisErreur(int AErreur)
{
    switch (AErreur) {
    // Sonder does not rely on this case: it calls the method only with a non-zero error and
    // decides between files and empty itself.
    case 0: return EDiskStatus::DS_DiskHasFiles;
    case ENOENT:
    case ENOTDIR: return EDiskStatus::DS_PathNotFound;
    case ENODEV:
    case ENXIO: return EDiskStatus::DS_DriveIsInvalid;
    case ENOMEDIUM: return EDiskStatus::DS_NoDiskInDrive;
    case EMEDIUMTYPE: return EDiskStatus::DS_DiskIsUnFormatted;
    case EACCES:
    case EPERM: return EDiskStatus::DS_DiskIsUnAccessible;
    case ENOSPC:
    case EDQUOT: return EDiskStatus::DS_DiskIsFull;
    case EIO:
    case EUCLEAN: return EDiskStatus::DS_DiskIsCorrupted;
    case EROFS: return EDiskStatus::DS_DiskIsWriteProtected;
    case ENETUNREACH:
    case ENETDOWN:
    case EHOSTUNREACH:
    case EHOSTDOWN:
    case ECONNABORTED:
    case ECONNREFUSED:
    case ECONNRESET:
    case ETIMEDOUT:
    case ENOTCONN:
    case ESTALE: return EDiskStatus::DS_NetworkUnReachable;
    default: return EDiskStatus::DS_UnKnown;
    }
}

QString TDisqueInfos::LecteurDe(const QString& AChemin)
{
    if (AChemin.isEmpty())
        return QString();
    if (EstCheminReseau(AChemin)) {
        QString c = AChemin;
        c.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // "\\serveur\partage\bases\x.orv" becomes four parts after the leading slashes, of which
        // the first two give "//serveur/partage". Skipping empty parts absorbs doubled separators.
        const QStringList parties = c.mid(2).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        return QStringLiteral("//") + parties.mid(0, 2).join(QLatin1Char('/'));
    }
    // "C:\x.orv" gives "C:"; a lone letter and a relative path give an empty drive.
    if (!AChemin.startsWith(QLatin1Char('/')))
        return EstLettreLecteur(AChemin) && AChemin.size() >= 2 ? AChemin.left(2) : QString();
    // The nearest existing folder tells the mount point.
    QString dossier = QDir::cleanPath(AChemin);
    // A file about to be created has no mount point of its own, so the path is climbed until
    // something exists. The test for "/" guarantees the end of the loop.
    while (!QFileInfo::exists(dossier) && dossier != QLatin1String("/"))
        dossier = QFileInfo(dossier).path();
    const QStorageInfo stockage(dossier);
    return stockage.isValid() ? stockage.rootPath() : QStringLiteral("/");
}

namespace {

// Status and message come from a single probe, so they describe the same moment.
struct TEtatSonde
{
    EDiskStatus Statut = EDiskStatus::DS_UnKnown;
    QString Message;
};

// The state of the drive, and the text of the error the probe met (empty when it met none).
TEtatSonde Sonder(const QString& AStrLecteur, bool AEstUnLecteur)
{
    // With AEstUnLecteur true the text is probed as given, even when it is a folder below a mount
    // point.
    QString lecteur = AEstUnLecteur ? AStrLecteur : TDisqueInfos::LecteurDe(AStrLecteur);
    // Puts a network name in the "/" form, without which the next test would reject it as a drive
    // letter.
    if (EstCheminReseau(lecteur))
        lecteur.replace(QLatin1Char('\\'), QLatin1Char('/'));
    int erreur = 0;
    EDiskStatus statut;
    // A drive letter names nothing on this system.
    if (lecteur.isEmpty() || !lecteur.startsWith(QLatin1Char('/'))) {
        // Sets an error number although no system call failed, so that a message is built below.
        erreur = ENODEV;
        statut = EDiskStatus::DS_DriveIsInvalid;
    } else {
        // Look for the first entry of the drive's root, as a listing would.
        const QByteArray racine = QFile::encodeName(lecteur);
        DIR* d = ::opendir(racine.constData());
        if (!d) {
            erreur = errno;
            statut = TDisqueInfos::StatutDepuisErreur(erreur);
        } else {
            bool trouve = false;
            // readdir returns null both at the end and on an error; only errno tells them apart,
            // so it must be zero beforehand.
            errno = 0;
            while (dirent* e = ::readdir(d)) {
                // Even an empty folder lists "." and "..", which therefore do not count as
                // content.
                if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
                    trouve = true;
                    break;
                }
            }
            // Read before closedir, which may change errno. Once an entry is found, errno no
            // longer matters.
            erreur = trouve ? 0 : errno;
            ::closedir(d);
            statut = erreur ? TDisqueInfos::StatutDepuisErreur(erreur)
                            : (trouve ? EDiskStatus::DS_DiskHasFiles : EDiskStatus::DS_DiskIsEmpty);
            if (!erreur) {
                // A readable disk may still refuse what the program is about to write.
                const QStorageInfo stockage(lecteur);
                // Tested before the free space: a read-only volume with no room left is reported
                // as write-protected, not full.
                if (stockage.isValid() && stockage.isReadOnly()) {
                    erreur = EROFS;
                    statut = EDiskStatus::DS_DiskIsWriteProtected;
                } else if (stockage.isValid() && stockage.bytesTotal() > 0 && stockage.bytesAvailable() == 0) {
                    // The total must be positive because virtual file systems such as /proc report
                    // no size at all and would otherwise look full. LeDisqueEstPret still accepts
                    // this status and drops its message.
                    erreur = ENOSPC;
                    statut = EDiskStatus::DS_DiskIsFull;
                }
            }
        }
    }
    TEtatSonde etat{statut, QString()};
    if (erreur != 0) {
        // An error without a status of its own gets the fixed sentence instead of the system's
        // text; the drive is added in both cases.
        const QString texte = statut == EDiskStatus::DS_UnKnown ? QString::fromUtf8(KEtatIndetermine)
                                                                 : QString::fromLocal8Bit(std::strerror(erreur));
        etat.Message = texte + QStringLiteral(" (%1)").arg(LecteurAvecSeparateur(lecteur));
    }
    return etat;
}

} // namespace

TDisqueInfos::TDisqueInfos(const QString& AStrLecteurOrPath) : FStrLecteur(LecteurDe(AStrLecteurOrPath)) {}

EDiskStatus TDisqueInfos::GetStatutDisque() const
{
    return GetStatutDisque(FStrLecteur, true);
}

TypeLecteur TDisqueInfos::GetTypeDisque() const
{
    return GetTypeDisque(FStrLecteur, true);
}

TStatut TDisqueInfos::LeDisqueEstPret() const
{
    return LeDisqueEstPret(FStrLecteur, true);
}

EDiskStatus TDisqueInfos::GetStatutDisque(const QString& AStrLecteur, bool AEstUnLecteur)
{
    return Sonder(AStrLecteur, AEstUnLecteur).Statut;
}

TypeLecteur TDisqueInfos::GetTypeDisque(const QString& AStrLecteur, bool AEstUnLecteur)
{
    const QString lecteur = AEstUnLecteur ? AStrLecteur : LecteurDe(AStrLecteur);
    // Must come before the test below: a share also begins with "/" and would otherwise be looked
    // up as a local mount point.
    if (EstCheminReseau(lecteur))
        return TypeLecteur::Distant;
    if (lecteur.isEmpty() || !lecteur.startsWith(QLatin1Char('/')))
        return TypeLecteur::SansRacine;
    return TypeDuStockage(QStorageInfo(lecteur));
}

TStatut TDisqueInfos::LeDisqueEstPret(const QString& AStrLecteur, bool AEstUnLecteur)
{
    TEtatSonde etat = Sonder(AStrLecteur, AEstUnLecteur);
    switch (etat.Statut) {
    case EDiskStatus::DS_Success:
    case EDiskStatus::DS_FileNotFound:
    case EDiskStatus::DS_DiskHasFiles:
    case EDiskStatus::DS_DiskIsEmpty:
    case EDiskStatus::DS_DiskIsFull: return TStatut::Succes();
    default: return TStatut::Echec(std::move(etat.Message));
    }
}

uint32_t TSXPartition::GetVolumeInformation(const QString& APartionName)
{
    if (APartionName.isEmpty())
        return 0;
    const QString lecteur = TDisqueInfos::LecteurDe(APartionName);
    // The drive is already resolved, hence true. An unresolved, remote, removable, optical or RAM
    // volume stops here.
    if (TDisqueInfos::GetTypeDisque(lecteur, true) != TypeLecteur::Fixe)
        return 0;
    struct statvfs infos;
    if (::statvfs(QFile::encodeName(lecteur).constData(), &infos) != 0)
        return 0;
    // The identifier can be wider than 32 bits and only its low half is kept: 0x1234567890ABCDEF
    // gives 0x90ABCDEF.
    return uint32_t(infos.f_fsid & 0xFFFFFFFFu);
}

bool TSXPartition::EstDisqueDistant(const QString& APartionName)
{
    if (APartionName.isEmpty())
        return false;
    // Wider than network drives: a removable, optical or RAM volume also answers true, and so does
    // a relative path, whose drive is empty and typed SansRacine.
    return TDisqueInfos::GetTypeDisque(APartionName, false) != TypeLecteur::Fixe;
}

} // namespace orv
