// The zip reader: archives of the program's writer and of Info-ZIP (stored and deflated entries)
// read back byte for byte, and damaged or hostile archives refused with a message, never read
// beyond what the file holds nor inflated beyond what an entry declares.

#include "app/archives/LecteurZip.h"

#include "app/archives/ArchivesForgeesEssai.h"

#include "data/cycle/CompresseurZipFichier.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zlib.h>

using namespace orv;
using namespace orv::test;

namespace {

// Opens and extracts every entry of the bytes; the first failure's message, empty when all
// went well.
QString LireToutZip(const QByteArray& AZip, QList<QByteArray>* AContenus = nullptr, TLimitesLecteurZip ALimites = {})
{
    // QBuffer wants a pointer to a modifiable array, so it works on a copy. The copy, the buffer
    // and the reader are declared in this order because they are destroyed in reverse: the reader
    // goes first, while the device it does not own still exists.
    QByteArray copie = AZip;
    QBuffer tampon(&copie);
    tampon.open(QIODevice::ReadOnly);
    TLecteurZip lecteur(&tampon, ALimites);
    if (TStatut s = lecteur.Ouvrir(); !s)
        return s.Message();
    for (int32_t i = 0; i < lecteur.NombreEntrees(); ++i) {
        QByteArray d;
        if (TStatut s = lecteur.ExtraireEnMemoire(i, d); !s)
            return s.Message();
        if (AContenus)
            AContenus->append(d);
    }
    return QString();
}

// The same size gives the same bytes on each run: x follows a fixed sequence in unsigned
// arithmetic, which wraps without undefined behaviour. Each seventh byte (i = 0, 7, 14...) takes
// bits 16 to 23 of x, the others run through a cycle of 13 letters (i = 1 gives 'b'). The result
// compresses, but far less than a constant block would.
QByteArray DonneesVariees(int ATaille)
{
    QByteArray r;
    r.reserve(ATaille);
    uint32_t x = 12345;
    for (int i = 0; i < ATaille; ++i) {
        x = x * 1103515245u + 12345u;
        r.append(char(i % 7 == 0 ? (x >> 16) & 0xFF : 'a' + i % 13));
    }
    return r;
}

} // namespace

TEST(LecteurZip, RelitLesArchivesDuProgrammeEtDInfoZip)
{
    QTemporaryDir dir;
    const QString nom = dir.filePath(QStringLiteral("base.zip"));
    const QByteArray grand = DonneesVariees(300000); // several rounds of the reader's buffers
    {
        TCompresseurZipFichier zip(nom);
        ASSERT_TRUE(zip.AjouterDonnees(QStringLiteral("lycée.orv"), grand));
        ASSERT_TRUE(zip.AjouterDonnees(QStringLiteral("vide.txt"), QByteArray()));
        ASSERT_TRUE(zip.AjouterDonnees(QStringLiteral("lycée/Documents joints/a.txt"), "annexe"));
        ASSERT_TRUE(zip.Terminer());
    }
    TLecteurZip lecteur(nom);
    ASSERT_TRUE(lecteur.Ouvrir());
    ASSERT_EQ(lecteur.NombreEntrees(), 3);
    EXPECT_EQ(lecteur.Entree(0).Nom, QStringLiteral("lycée.orv"));
    EXPECT_EQ(lecteur.Entree(2).Nom, QStringLiteral("lycée/Documents joints/a.txt"));
    QByteArray d;
    ASSERT_TRUE(lecteur.ExtraireEnMemoire(0, d));
    EXPECT_EQ(d, grand);
    // d still holds the 300,000 bytes of entry 0, so this also shows that an empty entry empties
    // the target.
    ASSERT_TRUE(lecteur.ExtraireEnMemoire(1, d));
    EXPECT_TRUE(d.isEmpty());
    ASSERT_TRUE(lecteur.ExtraireEnMemoire(2, d));
    EXPECT_EQ(d, QByteArray("annexe"));

    // Info-ZIP: one entry stored, one deflated, and a folder entry.
    QDir(dir.path()).mkpath(QStringLiteral("src/dossier"));
    QFile f1(dir.filePath(QStringLiteral("src/stocke.txt")));
    ASSERT_TRUE(f1.open(QIODevice::WriteOnly));
    f1.write("stocke tel quel");
    f1.close();
    QFile f2(dir.filePath(QStringLiteral("src/dossier/comprime.bin")));
    ASSERT_TRUE(f2.open(QIODevice::WriteOnly));
    f2.write(grand);
    f2.close();
    QProcess zip;
    zip.setWorkingDirectory(dir.filePath(QStringLiteral("src")));
    // The paths are relative to src, so the archive lands beside that folder and the entry names
    // come out without it. -0 stores and -9 deflates; the second run adds to the archive the first
    // one made, and its -r also records the folder itself as "dossier/".
    zip.start(QStringLiteral("zip"), {QStringLiteral("-q0"), QStringLiteral("../infozip.zip"), QStringLiteral("stocke.txt")});
    // waitForFinished also answers false when the zip program cannot be started, so this test
    // needs it installed.
    ASSERT_TRUE(zip.waitForFinished(60000));
    zip.start(QStringLiteral("zip"), {QStringLiteral("-q9r"), QStringLiteral("../infozip.zip"), QStringLiteral("dossier")});
    ASSERT_TRUE(zip.waitForFinished(60000));
    ASSERT_EQ(zip.exitCode(), 0);
    TLecteurZip infozip(dir.filePath(QStringLiteral("infozip.zip")));
    ASSERT_TRUE(infozip.Ouvrir());
    QMap<QString, QByteArray> lus;
    for (int32_t i = 0; i < infozip.NombreEntrees(); ++i) {
        ASSERT_TRUE(infozip.ExtraireEnMemoire(i, d)) << infozip.Entree(i).Nom.toStdString();
        lus[infozip.Entree(i).Nom] = d;
    }
    EXPECT_EQ(lus.value(QStringLiteral("stocke.txt")), QByteArray("stocke tel quel"));
    EXPECT_EQ(lus.value(QStringLiteral("dossier/comprime.bin")), grand);
    ASSERT_TRUE(lus.contains(QStringLiteral("dossier/")));
    EXPECT_TRUE(lus.value(QStringLiteral("dossier/")).isEmpty());
}

TEST(LecteurZip, RefuseLesArchivesAbimeesOuHostiles)
{
    const QByteArray clair = DonneesVariees(5000);
    const QByteArray deflate = Deflater(clair);
    const QByteArray bombe = Deflater(QByteArray(1000000, '\0'));
    const QByteArray saine = ForgerZip({{"a.txt", "bonjour"}});
    QByteArray tronquee = ForgerZip({{"a.orv", deflate, 8}}, clair);
    // What stood after the cut now lies 100 bytes earlier than the offsets recorded in the archive
    // say.
    tronquee.remove(40, 100); // the entry's bytes cut, the directory kept

    // A forged entry lists its name, stored bytes, method, flags, declared size and CRC; -1 leaves
    // the size alone when only the CRC is altered. The 5,000-byte stream is declared once as
    // 4,000, which it overruns, and once as 6,000, which it never reaches: hence two different
    // messages. A stream of 0xFF bytes fails at its first block, whose type is the reserved 3.
    const struct
    {
        const char* Cas;
        QByteArray Zip;
        const char* Attendu;
    } cas[] = {
        {"pas une archive", QByteArray("ceci n'est pas un zip, mais un texte assez long pour tout"), "n'est pas une archive"},
        {"vide", QByteArray(), "n'est pas une archive"},
        {"fin seule", saine.right(22), "répertoire est abîmé"},
        {"tronquée", tronquee, "abîmé"},
        {"crc faux", ForgerZip({{"a.txt", "bonjour", 0, 0, -1, 1234}}), "CRC"},
        {"crc faux comprimé", ForgerZip({{"a.orv", deflate, 8, 0, -1, 99}}, clair), "CRC"},
        {"taille stockée différente", ForgerZip({{"a.txt", "bonjour", 0, 0, 3}}), "abîmées"},
        // Inflates to a megabyte while it declares 100 bytes: stopped at 100.
        {"bombe", ForgerZip({{"b.bin", bombe, 8, 0, 100}}, QByteArray(100, '\0')), "abîmées"},
        {"déclarée trop petite", ForgerZip({{"a.orv", deflate, 8, 0, 4000}}, clair), "abîmées"},
        {"déclarée trop grande", ForgerZip({{"a.orv", deflate, 8, 0, 6000}}, clair), "CRC"},
        {"méthode inconnue", ForgerZip({{"a.txt", "bonjour", 12}}), "méthode"},
        {"chiffrée", ForgerZip({{"a.txt", "bonjour", 0, 1}}), "chiffrés"},
        {"flux deflate faux", ForgerZip({{"a.orv", QByteArray(64, '\xFF'), 8, 0, 5000}}, clair), "abîmées"},
    };
    // A message frames its reason with other text, so only a fragment is sought. An archive
    // accepted by mistake gives an empty message, which holds no fragment, and its case fails.
    for (const auto& c : cas) {
        const QString message = LireToutZip(c.Zip);
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.Attendu))) << c.Cas << ": " << message.toStdString();
    }
    // The unaltered archive must read, otherwise the refusals above could come from the forging
    // itself.
    EXPECT_TRUE(LireToutZip(saine).isEmpty());

    // A directory that claims more entries than it has bytes for, or more than allowed.
    QByteArray menteuse = saine;
    // The end record is the last 22 bytes: its total count sits at offset 10 (22 - 12), the count
    // for this disk at offset 8 (22 - 14). Both change together, so that they still agree and only
    // their value is false. A directory header takes at least 46 bytes, so 64 of them need 2,944.
    menteuse[menteuse.size() - 12] = char(0x40); // 64 entries in a 53-byte directory
    menteuse[menteuse.size() - 14] = char(0x40);
    EXPECT_TRUE(LireToutZip(menteuse).contains(QStringLiteral("abîmé")));
    TLimitesLecteurZip limites;
    limites.MaxEntrees = 1;
    EXPECT_TRUE(LireToutZip(ForgerZip({{"a", "1"}, {"b", "2"}}), nullptr, limites).contains(QStringLiteral("trop")));
    // Back to the defaults, so that only the memory limit can refuse: 11 bytes against 10.
    limites = {};
    limites.MaxTailleEnMemoire = 10;
    EXPECT_TRUE(LireToutZip(ForgerZip({{"a", "12345678901"}}), nullptr, limites).contains(QStringLiteral("trop grand")));
}
