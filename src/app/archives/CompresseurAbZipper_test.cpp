// The program's zip compressor: the ".zip" its names end with, entry names relative to the base
// directory, and folders added with their filter, excluded sub-folders and progress.

#include "app/archives/CompresseurAbZipper.h"

#include "app/archives/LecteurZip.h"
#include "core/objet/ObjetInterfacable.h"
#include "core/serialisation/Stream.h"
#include "data/cycle/CompresseurZipFichier.h"
#include "runtime/application/Progression.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Stands in for a progress window: it keeps the last value, the options and the maximums it is
// given, and ignores titles and texts.
class TProgressionCompte : public TObjetInterfacable, public virtual IProgression
{
public:
    ORV_INTERFACES(TObjetInterfacable, IProgression)
    bool Interruption() override { return false; }
    void SetChangeTitre(const QString&) override {}
    void SetTexteInfo(const QString&) override {}
    void SetValeur(uint32_t AValeur) override { Valeur = AValeur; }
    void SetValeurMin(uint32_t) override {}
    void SetValeurMax(uint32_t AValeurMax) override { Maximums.append(AValeurMax); }
    // Adds to the current value, so after a reset to 0 the field counts the steps reported.
    void Progresser(uint32_t AVariation) override { Valeur += AVariation; }
    void SetOptions(TSXPatienceOptions AOptions) override { Options = AOptions; }
    TSXPatienceOptions GetOptions() override { return Options; }
    void Afficher() override {}
    void Masquer() override {}
    // Starts at 99 rather than 0, so that reading 0 later proves that attaching the progress reset
    // it.
    uint32_t Valeur = 99;
    QList<uint32_t> Maximums;
    TSXPatienceOptions Options = 0;
};

void EcrireFichierZipper(const QString& AChemin, const QByteArray& ADonnees)
{
    // QFile::open does not create missing folders, so the parents are made first.
    QDir().mkpath(QFileInfo(AChemin).absolutePath());
    QFile f(AChemin);
    // A failed ASSERT here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ADonnees);
}

QStringList EntreesZipper(const QString& AZip)
{
    TLecteurZip l(AZip);
    QStringList r;
    // An archive that cannot be opened gives an empty list, which then fails the caller's
    // comparison.
    if (!l.Ouvrir())
        return r;
    for (const TEntreeZip& e : l.Entrees())
        r.append(e.Nom);
    // Sorted so that the expected lists do not depend on the order in which files were added.
    r.sort();
    return r;
}

} // namespace

TEST(CompresseurAbZipper, NomsDuZipEtDesEntrees)
{
    TCompresseurZipFichier ecrivain{QString()};
    const struct
    {
        const char* Nom;
        const char* Attendu;
    } noms[] = {
        {"/a/lycee", "/a/lycee.zip"},
        {"/a/lycee.ZIP", "/a/lycee.ZIP"},
        {"/a/lycee.Zip", "/a/lycee.Zip"},
        {"/a/lycee.zipx", "/a/lycee.zipx.zip"},
        {"/a/lycee(orv).zip", "/a/lycee(orv).zip"},
    };
    // The ending is compared without regard to case and the given spelling is kept, while ".zipx"
    // does not count as ".zip" and gets the ending added. The writer starts without a name and
    // must receive the same one.
    for (const auto& n : noms) {
        TCompresseurAbZipper zip(QString::fromUtf8(n.Nom), &ecrivain);
        EXPECT_EQ(zip.NomFichierZip(), QString::fromUtf8(n.Attendu));
        EXPECT_EQ(ecrivain.NomFichierZip(), QString::fromUtf8(n.Attendu));
    }
    TCompresseurAbZipper zip(&ecrivain);
    zip.SetBaseDirectory(QStringLiteral("/bases/"));
    // With true, the base "/bases/" is cut off and "lycee/a.txt" remains.
    EXPECT_EQ(zip.NomEntree(QStringLiteral("/bases/lycee/a.txt"), true), QStringLiteral("lycee/a.txt"));
    // Outside the base directory, only the bare name: no entry climbs out when restored.
    EXPECT_EQ(zip.NomEntree(QStringLiteral("/ailleurs/b.txt"), true), QStringLiteral("b.txt"));
    // With false, the whole path is kept except its leading slash, so the entry name is still
    // relative.
    EXPECT_EQ(zip.NomEntree(QStringLiteral("/bases/lycee/a.txt"), false), QStringLiteral("bases/lycee/a.txt"));
}

TEST(CompresseurAbZipper, UneEntreeDeFichierPrendSaDate)
{
    QTemporaryDir dir;
    const QString fichier = dir.filePath(QStringLiteral("lycee.orv"));
    EcrireFichierZipper(fichier, "BASE");
    {
        // setFileTime needs an open file; the block closes it again before the stream opens it for
        // reading.
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2020, 5, 17), QTime(10, 30, 20)), QFileDevice::FileModificationTime));
    }
    TCompresseurZipFichier ecrivain{QString()};
    TCompresseurAbZipper zip(dir.filePath(QStringLiteral("a")), &ecrivain);
    zip.SetBaseDirectory(dir.path() + QLatin1Char('/'));
    TFileStream flux(fichier, fmOpenRead);
    // The entry name is given bare; the date must come from the file behind the stream.
    ASSERT_TRUE(zip.AjouterFichierDepuisStream(QStringLiteral("lycee.orv"), &flux, false));
    ASSERT_TRUE(ecrivain.Terminer());
    TLecteurZip l(dir.filePath(QStringLiteral("a.zip")));
    ASSERT_TRUE(l.Ouvrir());
    ASSERT_EQ(l.NombreEntrees(), 1);
    // A zip date packs years since 1980, month and day: (40 << 9) | (5 << 5) | 17 = 20657.
    EXPECT_EQ(l.Entree(0).Date, uint16_t(((2020 - 1980) << 9) | (5 << 5) | 17));
    // Seconds are stored halved, so 20 becomes 10: (10 << 11) | (30 << 5) | 10 = 21450.
    EXPECT_EQ(l.Entree(0).Heure, uint16_t((10 << 11) | (30 << 5) | 10));
}

TEST(CompresseurAbZipper, AjouteLesDossiersAvecFiltreEtExclusions)
{
    QTemporaryDir dir;
    const QString base = dir.path() + QLatin1Char('/');
    EcrireFichierZipper(base + QStringLiteral("lycee/Documents joints/a.txt"), "a");
    // A name without a dot: the filter "*.*" must still take it.
    EcrireFichierZipper(base + QStringLiteral("lycee/Documents joints/sans extension"), "b");
    EcrireFichierZipper(base + QStringLiteral("lycee/Journaux/j.log"), "j");
    // The call does not name ".cache" among its exclusions, yet no entry is expected from it.
    EcrireFichierZipper(base + QStringLiteral("lycee/.cache/c.txt"), "c");
    EcrireFichierZipper(base + QStringLiteral("lycee/Lettres types/sous/l.rtf"), "l");
    // A link back to its own ancestor: if it were followed, the walk would meet the same files
    // again.
    QFile::link(base + QStringLiteral("lycee"), base + QStringLiteral("lycee/Lettres types/boucle"));

    const QString nomZip = base + QStringLiteral("envoi");
    TCompresseurZipFichier ecrivain{QString()};
    TCompresseurAbZipper zip(nomZip, &ecrivain);
    auto progression = CreerPartage<TProgressionCompte>();
    zip.SetProgression(IPtr<IProgression>(progression.get()));
    EXPECT_EQ(progression->Valeur, 0u);
    EXPECT_EQ(progression->Options, SXPOChiffreProgression);
    zip.SetBaseDirectory(base);
    int32_t entreesVues = 0;
    zip.SetSurEntreeAjoutee([&] { ++entreesVues; });

    // Three files count: two under "Documents joints" and "l.rtf" in a nested folder.
    EXPECT_EQ(zip.AjouterFichiersAvecFiltre(QStringLiteral("lycee"), QStringLiteral("*.*"), true, {QStringLiteral("Journaux")}),
              3);
    EXPECT_EQ(zip.NombreFichiersArchives(), 3);
    EXPECT_EQ(progression->Valeur, 3u);
    EXPECT_EQ(entreesVues, 3);
    // A missing file is refused, and the archive still accepts the additions that follow.
    EXPECT_FALSE(zip.AjouterFichier(base + QStringLiteral("absent.txt"), true));
    TMemoryStream flux(QByteArray("en mémoire"));
    EXPECT_TRUE(zip.AjouterFichierDepuisStream(base + QStringLiteral("flux.txt"), &flux, true));
    TFileStream fichier(base + QStringLiteral("lycee/Documents joints/a.txt"), fmOpenRead);
    // The file goes while its stream is still open. Its entry from the folder walk was already
    // written, so the name stays in the final list.
    QFile::remove(base + QStringLiteral("lycee/Documents joints/a.txt"));
    EXPECT_FALSE(zip.AjouterFichierDepuisStream(QStringLiteral("a.txt"), &fichier, true)); // its file is gone
    ASSERT_TRUE(ecrivain.Terminer());

    EXPECT_EQ(EntreesZipper(base + QStringLiteral("envoi.zip")),
              (QStringList{"flux.txt", "lycee/Documents joints/a.txt", "lycee/Documents joints/sans extension",
                           "lycee/Lettres types/sous/l.rtf"}));
}
