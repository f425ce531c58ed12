#include "core/fichiers/SXFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

QString Creer(const QTemporaryDir& ADir, const QString& ANom, const QByteArray& AContenu)
{
    const QString chemin = ADir.filePath(ANom);
    QFile f(chemin);
    f.open(QIODevice::WriteOnly);
    f.write(AContenu);
    return chemin;
}

} // namespace

TEST(SXFile, MemeContenu)
{
    QTemporaryDir dir;
    const QString a = Creer(dir, "a", "abcdef");
    const QString b = Creer(dir, "b", "abcdef");
    const QString c = Creer(dir, "c", "abcdeF");
    const QString d = Creer(dir, "d", "abc");
    EXPECT_TRUE(TFile::SameFile(a, b));
    EXPECT_FALSE(TFile::SameFile(a, c));
    EXPECT_FALSE(TFile::SameFile(a, d));
    EXPECT_FALSE(TFile::SameFile(a, dir.filePath("absent")));
    EXPECT_EQ(TFile::GetSize(a), 6);
    EXPECT_EQ(TFile::GetSize(dir.filePath("absent")), 0);
    EXPECT_EQ(double(TFile::LastWriteTime(dir.filePath("absent"))), 0.0);
    EXPECT_GT(double(TFile::CreationTime(a)), 40000.0);
}

TEST(SXFile, OrthographeExacte)
{
    QTemporaryDir dir;
    Creer(dir, "Cours.ORV", "x");
    EXPECT_EQ(TFile::ExactFileCase(dir.filePath("cours.orv")), QDir(dir.path()).canonicalPath() + "/Cours.ORV");
    EXPECT_EQ(TFile::ExactFileCase(dir.filePath("autre.orv")), QString());
}

TEST(SXFile, SuppressionDUnLienSansToucherSaCible)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("cible");
    Creer(dir, "cible/garde", "x");
    const QString lien = dir.filePath("lien");
    ASSERT_TRUE(QFile::link(dir.filePath("cible"), lien));
    EXPECT_TRUE(TFile::Delete(lien));
    EXPECT_FALSE(QFileInfo(lien).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("cible/garde")));
    const TStatut absent = TFile::Delete(dir.filePath("absent"));
    EXPECT_FALSE(absent);
    EXPECT_FALSE(absent.Message().isEmpty()) << "the system's message says why";
    EXPECT_FALSE(TFile::Exists(dir.filePath("cible")));
}

TEST(SXFile, NomsTemporairesReservesAvecLeurExtension)
{
    QTemporaryDir dir;
    QSet<QString> noms;
    for (int i = 0; i < 20; ++i) {
        const QString nom = TFile::NomFichierTemporaire(dir.path(), "exp", "csv");
        ASSERT_FALSE(nom.isEmpty());
        // The file exists as soon as its name is given: nobody else can take it.
        EXPECT_TRUE(TFile::Exists(nom));
        EXPECT_TRUE(QFileInfo(nom).fileName().startsWith("exp"));
        EXPECT_TRUE(nom.endsWith(".csv"));
        noms.insert(nom);
    }
    EXPECT_EQ(noms.size(), 20);
    EXPECT_TRUE(TFile::NomFichierTemporaire(dir.path(), "t").endsWith(".tmp"));
    EXPECT_EQ(TFile::NomFichierTemporaire(dir.filePath("absent"), "t", ".x"), QString());
}

TEST(SXFile, DroitDEcrireEtNoms)
{
    QTemporaryDir dir;
    EXPECT_TRUE(TFile::DroitReelDEcrireDansRepertoire(dir.path()));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(dir.filePath("absent")));
    EXPECT_EQ(TFile::ReplaceIllegalChars("a/b:c*d?\"e<f>g|h\\i", '_', "#"), "a_b_c_d__e_f_g_h_i");
    EXPECT_EQ(TFile::ReplaceIllegalChars("a#b", '-', "#"), "a-b");
    EXPECT_TRUE(TFile::EstCheminUNC("\\\\srv\\x"));
    EXPECT_FALSE(TFile::EstCheminUNC("/srv/x"));
    EXPECT_EQ(TFile::ExpandName("/a/b.orv"), "/a/b.orv");
    EXPECT_EQ(TFile::ExpandName("b.orv"), QDir::currentPath() + "/b.orv");
}
