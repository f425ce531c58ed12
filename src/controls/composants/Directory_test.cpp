// The folder operations on a tree of the run's own temporary folder: copies that never
// overwrite nor follow links, listings without "." and "..", deletions that stop at a file that
// stays, and links to an outside folder left alone by every walk.

#include "controls/composants/Directory.h"
#include "controls/composants/DossierEssai.h"

#include <QDir>
#include <QFileInfo>

namespace orv {
namespace {

// googletest builds a new fixture object for each test, so each test gets its own temporary folder
// and may change or delete the tree freely.
class Directory : public test::DossierEssai
{
protected:
    // source/a.txt, source/sous/b.txt, source/sous/vide/, source/.cache/c.txt, and outside it
    // dehors/d.txt reached from source/lien by a link.
    void SetUp() override
    {
        // The base comes first: it checks that the temporary folder is valid, points HOME inside
        // it and saves what TearDown puts back.
        DossierEssai::SetUp();
        Fichier(QStringLiteral("source/a.txt"), "a");
        Fichier(QStringLiteral("source/sous/b.txt"), "b");
        Dossier(QStringLiteral("source/sous/vide"));
        Fichier(QStringLiteral("source/.cache/c.txt"), "c");
        Fichier(QStringLiteral("dehors/d.txt"), "d");
        // The target is an absolute path. A relative one would be resolved from source, where
        // there is no dehors.
        Lien(Chemin(QStringLiteral("dehors")), QStringLiteral("source/lien"));
    }
};

TEST_F(Directory, CreateDirectoryAvecSesParents)
{
    EXPECT_TRUE(TDirectory::CreateDirectory(Chemin(QStringLiteral("x/y/z"))));
    EXPECT_TRUE(QFileInfo(Chemin(QStringLiteral("x/y/z"))).isDir());
    EXPECT_TRUE(TDirectory::CreateDirectory(Chemin(QStringLiteral("x/y/z")))); // already there
    EXPECT_FALSE(TDirectory::CreateDirectory(QString()));
    EXPECT_FALSE(TDirectory::CreateDirectory(Chemin(QStringLiteral("source/a.txt/sous")))); // under a file
}

TEST_F(Directory, CopyDirectoryNEcrasePasEtNeSuitPasLesLiens)
{
    // The target file exists beforehand with other contents, so an overwrite would show as "a"
    // instead of "ancien".
    const QString cible = Fichier(QStringLiteral("cible/a.txt"), "ancien");
    int copies = 0;
    // The callback's argument is summed, not its calls, so the check holds however the copy groups
    // its reports. The false asks for no empty folders.
    EXPECT_TRUE(TDirectory::CopyDirectory(Chemin(QStringLiteral("source")), Chemin(QStringLiteral("cible")), false,
                                          [&](uint32_t AVariation) { copies += int(AVariation); }));
    EXPECT_EQ(Contenu(cible), "ancien");
    EXPECT_EQ(Contenu(Chemin(QStringLiteral("cible/sous/b.txt"))), "b");
    EXPECT_EQ(copies, 2); // a.txt (kept, still told) and sous/b.txt
    // sous/vide holds no file and is left out, while sous itself is made because b.txt needs it.
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("cible/sous/vide"))));
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("cible/.cache"))));
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("cible/lien"))));
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("cible/d.txt"))));

    // The same copy with true, into a target that does not exist yet and without a callback: this
    // time the empty folder is made.
    EXPECT_TRUE(TDirectory::CopyDirectory(Chemin(QStringLiteral("source")), Chemin(QStringLiteral("avecvides")), true));
    EXPECT_TRUE(QFileInfo(Chemin(QStringLiteral("avecvides/sous/vide"))).isDir());
}

TEST_F(Directory, CopyDirectoryDansSaPropreSourceSArrete)
{
    // The target lies inside the source, so a walk that listed its own output would go down into
    // copie again and again. Asking for empty folders as well makes even one extra level visible.
    EXPECT_TRUE(TDirectory::CopyDirectory(Chemin(QStringLiteral("source")), Chemin(QStringLiteral("source/copie")), true));
    EXPECT_EQ(Contenu(Chemin(QStringLiteral("source/copie/sous/b.txt"))), "b");
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("source/copie/copie"))));
}

TEST_F(Directory, ListesSansPointNiPointPoint)
{
    // The expected order is alphabetical, hence the sort. "*.*" also takes names without a dot,
    // such as sous, but neither .cache nor lien is listed.
    QStringList fichiers = TDirectory::GetFiles(Chemin(QStringLiteral("source")), QStringLiteral("*.*"), false);
    fichiers.sort();
    EXPECT_EQ(fichiers, (QStringList{QStringLiteral("a.txt"), QStringLiteral("sous")}));
    // With true only files remain, so sous drops out of the list.
    EXPECT_EQ(TDirectory::GetFiles(Chemin(QStringLiteral("source")), QStringLiteral("*.*"), true),
              QStringList{QStringLiteral("a.txt")});
    EXPECT_EQ(TDirectory::GetFiles(Chemin(QStringLiteral("source")), QStringLiteral("*.doc"), false), QStringList());
    EXPECT_EQ(TDirectory::GetDirectories(Chemin(QStringLiteral("source"))), QStringList{QStringLiteral("sous")});
    EXPECT_EQ(TDirectory::GetFiles(Chemin(QStringLiteral("absent")), QStringLiteral("*.*"), false), QStringList());
}

TEST_F(Directory, ComptesSansPasserParLesLiens)
{
    // One level only: a.txt counts and sous/b.txt does not.
    EXPECT_EQ(TDirectory::FilesCount(Chemin(QStringLiteral("source"))), 1);
    EXPECT_EQ(TDirectory::AllFilesCount(Chemin(QStringLiteral("source")), QStringLiteral("*.*")), 2);
    // sous/b.txt ends in .txt as well but is not expected here: only a.txt counts under this
    // filter, whereas "*.*" above gives 2.
    EXPECT_EQ(TDirectory::AllFilesCount(Chemin(QStringLiteral("source")), QStringLiteral("*.txt")), 1);
    EXPECT_EQ(TDirectory::AllFilesCount(Chemin(QStringLiteral("absent")), QStringLiteral("*.*")), 0);
}

TEST_F(Directory, DeleteLaisseLeDehorsDUnLien)
{
    // For source to disappear, the hidden .cache and the link must go too. The link is removed as
    // an entry, and d.txt behind it must keep its contents.
    EXPECT_TRUE(TDirectory::Delete(Chemin(QStringLiteral("source")), true));
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("source"))));
    EXPECT_EQ(Contenu(Chemin(QStringLiteral("dehors/d.txt"))), "d");
}

TEST_F(Directory, DeleteSansRecursionNeRetireQueLeDossierVide)
{
    // Without recursion a folder that still has contents is refused. The next call succeeds
    // because vide has none.
    EXPECT_FALSE(TDirectory::Delete(Chemin(QStringLiteral("source/sous")), false));
    EXPECT_TRUE(TDirectory::Delete(Chemin(QStringLiteral("source/sous/vide")), false));
    // A missing folder is a failure for Delete, unlike DeleteContent, which answers true for one.
    EXPECT_FALSE(TDirectory::Delete(Chemin(QStringLiteral("absent")), true));
}

TEST_F(Directory, DeleteArreteParUnFichierQuiResteGardeLeDossier)
{
    // The file sits two levels down, so the failure has to travel from sous up to garde.
    const QString reste = Fichier(QStringLiteral("garde/sous/reste.txt"));
    // Some file systems refuse the immutable flag, in which case the test is skipped. TearDown
    // lifts the protection before the temporary folder is removed.
    if (!RendreIntouchable(reste))
        GTEST_SKIP() << "no way to make an undeletable file here";
    EXPECT_FALSE(TDirectory::Delete(Chemin(QStringLiteral("garde")), true));
    EXPECT_TRUE(QFileInfo::exists(reste));
    EXPECT_TRUE(QFileInfo(Chemin(QStringLiteral("garde"))).isDir());
}

TEST_F(Directory, DeleteContentParFiltre)
{
    Fichier(QStringLiteral("source/e.log"));
    EXPECT_TRUE(TDirectory::DeleteContent(Chemin(QStringLiteral("source")), QStringLiteral("*.log")));
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("source/e.log"))));
    EXPECT_TRUE(QFileInfo::exists(Chemin(QStringLiteral("source/a.txt"))));
    EXPECT_TRUE(TDirectory::DeleteContent(Chemin(QStringLiteral("absent")), QStringLiteral("*.*")));
}

TEST_F(Directory, SetReadOnlyPuisEcritureRendue)
{
    // b.txt is one folder below the starting point, so its permissions show that the change goes
    // down the tree.
    const QString b = Chemin(QStringLiteral("source/sous/b.txt"));
    const QString d = Chemin(QStringLiteral("dehors/d.txt"));
    // Read beforehand, because the initial permissions depend on the umask of the run.
    const QFileDevice::Permissions dehors = QFile::permissions(d);
    EXPECT_TRUE(TDirectory::SetReadOnly(Chemin(QStringLiteral("source")), true, QStringLiteral("*.*")));
    // The permission bit is tested rather than an attempt to write, which would succeed for root
    // whatever the bit says.
    EXPECT_FALSE(QFile::permissions(b) & QFileDevice::WriteOwner);
    EXPECT_EQ(QFile::permissions(d), dehors); // behind the link
    EXPECT_TRUE(TDirectory::SetReadOnly(Chemin(QStringLiteral("source")), false, QStringLiteral("*.*")));
    EXPECT_TRUE(QFile::permissions(b) & QFileDevice::WriteOwner);
}

TEST_F(Directory, DossiersSpeciaux)
{
    EXPECT_EQ(TDirectory::SpecialFolder(0x0005), Documents());
    // Shows that the redirection of HOME took effect, so the comparison above did not use the
    // user's real documents.
    EXPECT_TRUE(Documents().startsWith(Chemin(QStringLiteral("maison"))));
    EXPECT_EQ(TDirectory::SpecialFolder(0x0028), Chemin(QStringLiteral("maison")));
    EXPECT_EQ(TDirectory::SpecialFolder(0x7777), QString());
    // Exists accepts a file, and one reached through a link, although the walks do not pass
    // through links.
    EXPECT_TRUE(TDirectory::Exists(Chemin(QStringLiteral("source/lien/d.txt"))));
    EXPECT_FALSE(TDirectory::Exists(QString()));
}

} // namespace
} // namespace orv
