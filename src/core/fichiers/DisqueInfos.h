#pragma once
// What the program needs to know of the disk it works on: whether a folder lies on a local
// fixed disk, a volume's serial number, and the state of a drive before a base or a backup is
// written there.
//
// Here a "drive" is the mount point that holds a path ("/", "/media/usb"), or the server and
// share of a network path ("//serveur/partage"). Network file systems (NFS, SMB/CIFS, SSHFS,
// WebDAV, 9P, AFS, Ceph, GlusterFS, Lustre…) count as remote drives.
//
//   if (const TStatut pret = TDisqueInfos::LeDisqueEstPret(dossierSauvegarde, false); !pret)
//       montrer(pret.Message());   // e.g. "No medium found (/media/usb/)"

#include "platform/rtl/Statut.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace orv {

enum class EDiskStatus : uint8_t {
    DS_UnKnown,
    DS_Success,
    DS_FileNotFound,
    DS_PathNotFound,
    DS_DriveIsInvalid,
    DS_DiskHasFiles,
    DS_DiskIsEmpty,
    DS_NoDiskInDrive,
    DS_DiskIsUnAccessible,
    DS_DiskIsFull,
    DS_DiskIsCorrupted,
    DS_DiskIsUnFormatted,
    DS_DiskIsWriteProtected,
    DS_NetworkUnReachable,
};

// Drive types, numbered as the system the program comes from numbers them.
enum class TypeLecteur : uint32_t {
    Inconnu = 0,
    SansRacine = 1,
    Amovible = 2,
    Fixe = 3,
    Distant = 4,
    CDROM = 5,
    DisqueRAM = 6,
};

class TSXPartition
{
public:
    TSXPartition() = delete;

    // The serial number of the fixed volume holding the path; 0 for an empty name, a remote
    // or removable volume, or when the system gives none.
    static uint32_t GetVolumeInformation(const QString& APartionName);
    // True when the folder does not lie on a fixed local disk; false for an empty name.
    static bool EstDisqueDistant(const QString& APartionName);
};

class TDisqueInfos
{
public:
    explicit TDisqueInfos(const QString& AStrLecteurOrPath);

    EDiskStatus GetStatutDisque() const;
    TypeLecteur GetTypeDisque() const;
    TStatut LeDisqueEstPret() const;
    const QString& Lecteur() const { return FStrLecteur; }

    // With AEstUnLecteur false, the drive is first taken from the path given.
    static EDiskStatus GetStatutDisque(const QString& AStrLecteur, bool AEstUnLecteur);
    static TypeLecteur GetTypeDisque(const QString& AStrLecteur, bool AEstUnLecteur);
    // Success for a disk that is there and readable: success, file not found, has files, empty
    // or full. Otherwise failed with the system's text of the error the probe met and the drive
    // ("No medium found (/media/usb/)").
    static TStatut LeDisqueEstPret(const QString& AStrLecteur, bool AEstUnLecteur);

    // The drive of a path: the mount point holding it (its nearest existing folder), the
    // server and share of a network path, a drive letter with its colon; empty for a relative
    // path.
    static QString LecteurDe(const QString& AChemin);
    // True for the name of a network file system type ("nfs4", "cifs", "fuse.sshfs"…).
    static bool EstSystemeFichiersDistant(const QByteArray& AType);
    // The state a system error number stands for.
    static EDiskStatus StatutDepuisErreur(int AErreur);

private:
    QString FStrLecteur;
};

} // namespace orv
