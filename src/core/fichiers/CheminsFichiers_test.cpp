/*
 * Checks the path functions against literal results, then the copy and folder functions on real
 * files in temporary folders that are deleted when each test ends.
 */
#include "core/fichiers/CheminsFichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

TEST(CheminsFichiers, FichiersCompagnonsDUneBase)
{
    const QString base = "/b/cours.orv";
    EXPECT_EQ(FichierUtilisateur(base, 1, 42), "/b/cours/UTILISATEURS/01_0000002A.util");
    // The largest number fills the eight digits and 0xAB the two, so no padding takes part here.
    EXPECT_EQ(FichierImpressionUtilisateur(base, 0xAB, 0xFFFFFFFF), "/b/cours/UTILISATEURS/AB_FFFFFFFF.imp");
    EXPECT_EQ(FichierImpressionRelatif(2, 3), "UTILISATEURS/02_00000003.imp");
    EXPECT_EQ(MasqueFichiersUtilisateurs(base), "/b/cours/UTILISATEURS/*.*");
    EXPECT_EQ(FichierExportAutoIcal(base, false), "/b/cours/ICAL/ExportAutoIcal.xml");
    // The blank at the start is trimmed while the one inside the name stays.
    EXPECT_EQ(NomBaseSansExtension("/b/ cours 2.orv"), "cours 2");
    EXPECT_EQ(CheminBaseSansExtension("/b.v/cours"), "/b.v/cours");

    QTemporaryDir dir;
    // The base "x.orv" does not exist: only its path matters for creating the folder.
    const QString ical = FichierExportAutoIcal(dir.filePath("x.orv"), true);
    EXPECT_TRUE(QFileInfo(QFileInfo(ical).path()).isDir());
}

TEST(CheminsFichiers, Suffixes)
{
    struct Cas
    {
        QString suffixe, chemin, attendu;
    };
    // In order: a normal extension, no extension, a dot only in the folder name, a blank suffix,
    // and a bare name expanded against the current folder.
    const std::vector<Cas> cas = {
        {"_copie", "/b/cours.orv", "/b/cours_copie.orv"},
        {"_copie", "/b/cours", "/b/cours_copie"},
        {"_copie", "/b.d/cours", "/b.d/cours_copie"},
        {"  ", "/b/cours.orv", "/b/cours.orv"},
        {"_x", "cours.orv", QDir::currentPath() + "/cours_x.orv"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(AjouterSuffixeNomFichier(c.suffixe, c.chemin), c.attendu) << c.chemin.toStdString();
    EXPECT_EQ(AjouterVersionNomFichier(TypeVersion::FaireVersion(12, 0, 3, 7), "/b/cours.orv"),
              "/b/cours_V_12_0_3.orv");
}

TEST(CheminsFichiers, CopieSansEcraserParDefaut)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("s");
    const QString cible = dir.filePath("c");
    // The two contents differ so that reading the target later tells which file it holds. Each
    // QFile is destroyed at the end of its turn, which flushes and closes it before the copies.
    for (const auto& [chemin, contenu] : {std::pair{source, QByteArray("nouveau")}, std::pair{cible, QByteArray("ancien")}}) {
        QFile f(chemin);
        f.open(QIODevice::WriteOnly);
        f.write(contenu);
    }
    const auto lire = [](const QString& c) {
        QFile f(c);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };
    EXPECT_FALSE(CopierFichier(source, cible, false));
    EXPECT_EQ(lire(cible), "ancien");
    EXPECT_TRUE(CopierFichier(source, cible, true));
    EXPECT_EQ(lire(cible), "nouveau");
    // The target already holds "nouveau" here; a missing source must fail and leave that content
    // alone, even with replacement allowed.
    EXPECT_FALSE(CopierFichier(dir.filePath("absent"), cible, true));
    EXPECT_EQ(lire(cible), "nouveau");
    EXPECT_TRUE(RepertoireApplication().endsWith('/'));
    EXPECT_TRUE(RepertoireTemporaire().endsWith('/'));
}
