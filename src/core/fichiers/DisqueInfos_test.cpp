/*
 * Checks drive detection, probing and error mapping without needing special hardware: temporary
 * folders stand in for drives, network names are judged by their spelling, and error numbers are
 * passed in directly.
 */
#include "core/fichiers/DisqueInfos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

using namespace orv;

TEST(DisqueInfos, EtatDUnDossierSonde)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("vide");
    QDir(dir.path()).mkdir("plein");
    // Opening for writing creates the file; even with no content it makes the folder count as
    // having files.
    QFile f(dir.filePath("plein/x"));
    f.open(QIODevice::WriteOnly);
    f.close();

    struct Cas
    {
        QString lecteur;
        EDiskStatus statut;
        bool pret;
    };
    // These are passed with AEstUnLecteur true, so the folder itself is probed. With false, the
    // first three would be reduced to their common mount point and could not differ.
    const std::vector<Cas> cas = {
        {dir.filePath("vide"), EDiskStatus::DS_DiskIsEmpty, true},
        {dir.filePath("plein"), EDiskStatus::DS_DiskHasFiles, true},
        {dir.filePath("absent"), EDiskStatus::DS_PathNotFound, false},
        {"E:", EDiskStatus::DS_DriveIsInvalid, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TDisqueInfos::GetStatutDisque(c.lecteur, true), c.statut) << c.lecteur.toStdString();
        const TStatut pret = TDisqueInfos::LeDisqueEstPret(c.lecteur, true);
        EXPECT_EQ(bool(pret), c.pret);
        // A ready drive carries no message; the others end with the drive and an added "/", such
        // as " (E:/)".
        if (c.pret)
            EXPECT_TRUE(pret.Message().isEmpty());
        else
            EXPECT_TRUE(pret.Message().endsWith(" (" + c.lecteur + "/)")) << pret.Message().toStdString();
    }
}

TEST(DisqueInfos, LecteurDUnChemin)
{
    QTemporaryDir dir;
    // Neither the file nor its two parent folders exist, so the search climbs back to the
    // temporary folder.
    const QString lecteur = TDisqueInfos::LecteurDe(dir.filePath("pas/encore/cree.orv"));
    EXPECT_TRUE(dir.path().startsWith(lecteur));
    EXPECT_EQ(TDisqueInfos(dir.path()).Lecteur(), lecteur);
    EXPECT_EQ(TDisqueInfos::LecteurDe("\\\\serveur\\partage\\bases\\x.orv"), "//serveur/partage");
    EXPECT_EQ(TDisqueInfos::LecteurDe("//serveur/partage"), "//serveur/partage");
    EXPECT_EQ(TDisqueInfos::LecteurDe("bases/x.orv"), QString());
    EXPECT_EQ(TDisqueInfos::LecteurDe("C:\\x.orv"), "C:");
    // Probes the real mount point of the temporary folder, which must be readable and writable on
    // the machine running the test.
    EXPECT_TRUE(TDisqueInfos(dir.path()).LeDisqueEstPret());
}

TEST(DisqueInfos, DisquesDistants)
{
    // "NFS4" covers the lowering of the type before the comparison.
    for (const char* type : {"nfs", "NFS4", "cifs", "smb3", "fuse.sshfs", "9p", "davfs"})
        EXPECT_TRUE(TDisqueInfos::EstSystemeFichiersDistant(type)) << type;
    // tmpfs and overlay are not physical disks, yet they are not remote either.
    for (const char* type : {"ext4", "xfs", "btrfs", "tmpfs", "overlay", "vfat"})
        EXPECT_FALSE(TDisqueInfos::EstSystemeFichiersDistant(type)) << type;
    EXPECT_EQ(TDisqueInfos::GetTypeDisque("//serveur/partage", true), TypeLecteur::Distant);
    EXPECT_TRUE(TSXPartition::EstDisqueDistant("//serveur/partage/bases"));
    EXPECT_FALSE(TSXPartition::EstDisqueDistant(QString()));
    // 0 stands for "no serial number", here because the share is not a fixed disk.
    EXPECT_EQ(TSXPartition::GetVolumeInformation("//serveur/partage/bases"), 0u);
    EXPECT_EQ(TSXPartition::GetVolumeInformation(QString()), 0u);
}

TEST(DisqueInfos, ErreursSysteme)
{
    struct Cas
    {
        int erreur;
        EDiskStatus statut;
    };
    // E2BIG has no case of its own and checks the default branch.
    const std::vector<Cas> cas = {
        {ENOMEDIUM, EDiskStatus::DS_NoDiskInDrive},   {EHOSTUNREACH, EDiskStatus::DS_NetworkUnReachable},
        {ECONNABORTED, EDiskStatus::DS_NetworkUnReachable}, {ENOSPC, EDiskStatus::DS_DiskIsFull},
        {EROFS, EDiskStatus::DS_DiskIsWriteProtected}, {EIO, EDiskStatus::DS_DiskIsCorrupted},
        {EMEDIUMTYPE, EDiskStatus::DS_DiskIsUnFormatted}, {EACCES, EDiskStatus::DS_DiskIsUnAccessible},
        {E2BIG, EDiskStatus::DS_UnKnown},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TDisqueInfos::StatutDepuisErreur(c.erreur), c.statut) << c.erreur;
}
