// The per-user files of an older base move into the per-user folder; nothing is lost on the way.

#include "app/base/MigrationFichiersUtilisateurs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Returns nothing because ASSERT_TRUE needs a void function; its failure leaves this helper, not
// the calling test. The file is closed when f goes out of scope.
void Ecrire(const QString& AChemin, const QByteArray& AContenu)
{
    QFile f(AChemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AContenu);
}

// The marker for a file that cannot be opened differs from an empty content, so a lost file is not
// mistaken for an empty one.
QByteArray Lire(const QString& AChemin)
{
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

} // namespace

TEST(MigrationFichiersUtilisateurs, DeplaceLesFichiersDesUtilisateursConnus)
{
    QTemporaryDir d;
    const QDir dossier(d.path());
    const QString base = dossier.filePath(QStringLiteral("lycee.orv"));
    // The base file matches the search "lycee.*" too; its three-letter extension, not ZIR, keeps
    // it from being a candidate.
    Ecrire(base, "base");
    Ecrire(dossier.filePath(QStringLiteral("lycee.ab")), "ab");
    Ecrire(dossier.filePath(QStringLiteral("lycee.ZIR")), "zir");
    Ecrire(dossier.filePath(QStringLiteral("lycee.abc")), "abc");
    Ecrire(dossier.filePath(QStringLiteral("lycee.xy")), "inconnu");
    Ecrire(dossier.filePath(QStringLiteral("college.cd")), "autre base");
    // A link to a file elsewhere: neither followed nor removed.
    const QString ailleurs = dossier.filePath(QStringLiteral("ailleurs.txt"));
    Ecrire(ailleurs, "ailleurs");
    // Its two-letter extension would make it a candidate: the symbolic link test alone keeps it
    // out.
    ASSERT_TRUE(QFile::link(ailleurs, dossier.filePath(QStringLiteral("lycee.cd"))));

    // Records each login asked for, which shows exactly which files were taken as candidates.
    QStringList demandes;
    const auto destination = [&](const QString& ALogin, QString& ANom) {
        demandes << ALogin;
        if (ALogin == QStringLiteral("xy"))
            return false;
        // These folders do not exist yet; the migration creates them before copying.
        ANom = dossier.filePath(QStringLiteral("lycee/UTILISATEURS/%1/param.usr").arg(ALogin));
        return true;
    };
    const TResultatMigrationFichiersUtilisateurs r = MigrerFichiersUtilisateurs(base, destination);

    // Sorted so that the order of the folder listing does not matter; upper case sorts first,
    // hence ZIR before ab.
    demandes.sort();
    EXPECT_EQ(demandes, QStringList({QStringLiteral("ZIR"), QStringLiteral("ab"), QStringLiteral("xy")}));
    EXPECT_EQ(r.Deplaces.size(), 2);
    EXPECT_EQ(Lire(dossier.filePath(QStringLiteral("lycee/UTILISATEURS/ab/param.usr"))), "ab");
    EXPECT_EQ(Lire(dossier.filePath(QStringLiteral("lycee/UTILISATEURS/ZIR/param.usr"))), "zir");
    EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("lycee.ab"))));
    EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("lycee.ZIR"))));
    // Left alone: a longer extension, an unknown login, another base, a link and its target.
    EXPECT_EQ(Lire(dossier.filePath(QStringLiteral("lycee.abc"))), "abc");
    EXPECT_EQ(Lire(dossier.filePath(QStringLiteral("lycee.xy"))), "inconnu");
    // Files that were not candidates, such as lycee.abc or the link, appear in neither list.
    EXPECT_EQ(r.Conserves, QStringList({dossier.filePath(QStringLiteral("lycee.xy"))}));
    EXPECT_EQ(Lire(dossier.filePath(QStringLiteral("college.cd"))), "autre base");
    // Looks at the link itself; an existence test would follow it to its target.
    EXPECT_TRUE(QFileInfo(dossier.filePath(QStringLiteral("lycee.cd"))).isSymLink());
    EXPECT_EQ(Lire(ailleurs), "ailleurs");
    EXPECT_EQ(Lire(base), "base");
}

TEST(MigrationFichiersUtilisateurs, UneCopieImpossibleGardeLeFichier)
{
    QTemporaryDir d;
    const QDir dossier(d.path());
    const QString base = dossier.filePath(QStringLiteral("lycee.orv"));
    Ecrire(dossier.filePath(QStringLiteral("lycee.ab")), "ab");
    // The per-user folder cannot be made: a file holds its name.
    Ecrire(dossier.filePath(QStringLiteral("bloque")), "fichier");
    // The destination accepts the login, so the failure comes from the copy: "bloque" is a file
    // and no folder can be made under it. The removal comes after the copy in the same && chain,
    // so it is not reached.
    const TResultatMigrationFichiersUtilisateurs r =
        MigrerFichiersUtilisateurs(base, [&](const QString&, QString& ANom) {
            ANom = dossier.filePath(QStringLiteral("bloque/ab/param.usr"));
            return true;
        });
    EXPECT_TRUE(r.Deplaces.isEmpty());
    // The content is compared, not just the presence: the old file must be left whole.
    EXPECT_EQ(Lire(dossier.filePath(QStringLiteral("lycee.ab"))), "ab");
}
