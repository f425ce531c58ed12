// The zip reader: archives of the program's writer and of Info-ZIP (stored and deflated entries)
// read back byte for byte, and damaged or hostile archives refused with a message, never read
// beyond what the file holds nor inflated beyond what an entry declares.

#include "app/archives/LecteurZip.h"

#include "data/cycle/CompresseurZipFichier.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zlib.h>

using namespace orv;

namespace {

// A zip archive built byte by byte, so that a test can lie in any field.
struct TEntreeForgee
{
    QByteArray Nom;
    QByteArray Donnees;          // as stored (already deflated for method 8)
    uint16_t Methode = 0;
    uint16_t Drapeaux = 0;
    int64_t Taille = -1;         // declared size; the data's size when -1
    int64_t Crc = -1;            // declared CRC; the real one when -1
};

void Mettre16(QByteArray& A, uint32_t V)
{
    A.append(char(V & 0xFF));
    A.append(char((V >> 8) & 0xFF));
}
void Mettre32(QByteArray& A, uint32_t V)
{
    Mettre16(A, V & 0xFFFF);
    Mettre16(A, V >> 16);
}

uint32_t CrcDe(const QByteArray& A)
{
    return uint32_t(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(A.constData()), uInt(A.size())));
}

QByteArray Deflater(const QByteArray& A)
{
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray r(int(deflateBound(&z, uLong(A.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(A.constData()));
    z.avail_in = uInt(A.size());
    z.next_out = reinterpret_cast<Bytef*>(r.data());
    z.avail_out = uInt(r.size());
    deflate(&z, Z_FINISH);
    r.resize(int(z.total_out));
    deflateEnd(&z);
    return r;
}

QByteArray ForgerZip(const std::vector<TEntreeForgee>& AEntrees, const QByteArray& AClair = {})
{
    QByteArray zip;
    QByteArray repertoire;
    for (const TEntreeForgee& e : AEntrees) {
        const uint32_t taille = uint32_t(e.Taille >= 0 ? e.Taille : (e.Methode == 8 ? AClair.size() : e.Donnees.size()));
        const uint32_t crc = uint32_t(e.Crc >= 0 ? e.Crc : CrcDe(e.Methode == 8 ? AClair : e.Donnees));
        const uint32_t decalage = uint32_t(zip.size());
        Mettre32(zip, 0x04034b50);
        Mettre16(zip, 20);
        Mettre16(zip, e.Drapeaux);
        Mettre16(zip, e.Methode);
        Mettre32(zip, 0);
        Mettre32(zip, crc);
        Mettre32(zip, uint32_t(e.Donnees.size()));
        Mettre32(zip, taille);
        Mettre16(zip, uint32_t(e.Nom.size()));
        Mettre16(zip, 0);
        zip.append(e.Nom);
        zip.append(e.Donnees);
        Mettre32(repertoire, 0x02014b50);
        Mettre16(repertoire, 20);
        Mettre16(repertoire, 20);
        Mettre16(repertoire, e.Drapeaux);
        Mettre16(repertoire, e.Methode);
        Mettre32(repertoire, 0);
        Mettre32(repertoire, crc);
        Mettre32(repertoire, uint32_t(e.Donnees.size()));
        Mettre32(repertoire, taille);
        Mettre16(repertoire, uint32_t(e.Nom.size()));
        for (int i = 0; i < 4; ++i)
            Mettre16(repertoire, 0);
        Mettre32(repertoire, 0);
        Mettre32(repertoire, decalage);
        repertoire.append(e.Nom);
    }
    const uint32_t debut = uint32_t(zip.size());
    zip.append(repertoire);
    Mettre32(zip, 0x06054b50);
    Mettre16(zip, 0);
    Mettre16(zip, 0);
    Mettre16(zip, uint32_t(AEntrees.size()));
    Mettre16(zip, uint32_t(AEntrees.size()));
    Mettre32(zip, uint32_t(repertoire.size()));
    Mettre32(zip, debut);
    Mettre16(zip, 0);
    return zip;
}

// Opens and extracts every entry of the bytes; the first failure's message, empty when all
// went well.
QString LireToutZip(const QByteArray& AZip, QList<QByteArray>* AContenus = nullptr, TLimitesLecteurZip ALimites = {})
{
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
    zip.start(QStringLiteral("zip"), {QStringLiteral("-q0"), QStringLiteral("../infozip.zip"), QStringLiteral("stocke.txt")});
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
    tronquee.remove(40, 100); // the entry's bytes cut, the directory kept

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
    for (const auto& c : cas) {
        const QString message = LireToutZip(c.Zip);
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.Attendu))) << c.Cas << ": " << message.toStdString();
    }
    EXPECT_TRUE(LireToutZip(saine).isEmpty());

    // A directory that claims more entries than it has bytes for, or more than allowed.
    QByteArray menteuse = saine;
    menteuse[menteuse.size() - 12] = char(0x40); // 64 entries in a 53-byte directory
    menteuse[menteuse.size() - 14] = char(0x40);
    EXPECT_TRUE(LireToutZip(menteuse).contains(QStringLiteral("abîmé")));
    TLimitesLecteurZip limites;
    limites.MaxEntrees = 1;
    EXPECT_TRUE(LireToutZip(ForgerZip({{"a", "1"}, {"b", "2"}}), nullptr, limites).contains(QStringLiteral("trop")));
    limites = {};
    limites.MaxTailleEnMemoire = 10;
    EXPECT_TRUE(LireToutZip(ForgerZip({{"a", "12345678901"}}), nullptr, limites).contains(QStringLiteral("trop grand")));
}
