// The page pictures' PNG encoder: a printed page and pictures at the edges of its two forms
// (palette, RGB) decoded by Qt to exactly their pixels and to the pixels Qt's own writer gives,
// accepted by pngcheck and decoded again by a reader of our own over Python's zlib; a page at
// most half again the size Qt's writer makes it; a picture of no size refused, and a page
// picture that cannot be written raised in French.

#include "printing/moteur/EncodeurPng.h"

#include "printing/dessin/ExceptionsImpression.h"
#include "printing/moteur/Rapport.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/PolicesEssai.h"

#include "platform/rtl/Exception.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace orv {

namespace {

// A reader of our own over Python's zlib: every chunk's CRC checked, the IDAT data inflated and
// unfiltered (the five filters), the pixels written out as RGB bytes, row after row.
const char* const KScriptLecteurPng = R"PY(
import struct, sys, zlib
d = open(sys.argv[1], "rb").read()
assert d[:8] == b"\x89PNG\r\n\x1a\n", "signature"
i, idat, plte, ihdr, fin = 8, b"", None, None, False
while i < len(d):
    n, = struct.unpack(">I", d[i:i + 4])
    t, donnees = d[i + 4:i + 8], d[i + 8:i + 8 + n]
    crc, = struct.unpack(">I", d[i + 8 + n:i + 12 + n])
    assert zlib.crc32(t + donnees) == crc, "CRC of " + t.decode()
    if t == b"IHDR": ihdr = struct.unpack(">IIBBBBB", donnees)
    elif t == b"PLTE": plte = donnees
    elif t == b"IDAT": idat += donnees
    elif t == b"IEND": fin = True
    i += 12 + n
assert fin and i == len(d), "IEND last"
l, h, profondeur, couleurs, _, _, entrelace = ihdr
assert profondeur == 8 and entrelace == 0 and couleurs in (2, 3), "form"
bpp = 3 if couleurs == 2 else 1
brut = zlib.decompress(idat)
pas = l * bpp
assert len(brut) == h * (pas + 1), "size of the rows"
precedente, sortie = bytearray(pas), bytearray()
for y in range(h):
    f, r = brut[y * (pas + 1)], bytearray(brut[y * (pas + 1) + 1:(y + 1) * (pas + 1)])
    for x in range(pas):
        a = r[x - bpp] if x >= bpp else 0
        b, c = precedente[x], precedente[x - bpp] if x >= bpp else 0
        if f == 1: r[x] = (r[x] + a) & 255
        elif f == 2: r[x] = (r[x] + b) & 255
        elif f == 3: r[x] = (r[x] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            r[x] = (r[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        else: assert f == 0, "filter"
    precedente = r
    sortie += r if couleurs == 2 else b"".join(plte[3 * v:3 * v + 3] for v in r)
sys.stdout.buffer.write(sortie)
)PY";

QString Python3()
{
    const QString nomme = qEnvironmentVariable("ORV_PYTHON3_DEBIAN");
    return nomme.isEmpty() ? QStringLiteral("/usr/bin/python3") : nomme;
}

// The program's output and whether it ended well, its error output in AErreur.
bool Executer(const QString& AProgramme, const QStringList& AArguments, QByteArray& ASortie, QString& AErreur)
{
    QProcess p;
    p.start(AProgramme, AArguments);
    if (!p.waitForStarted(10000)) {
        AErreur = AProgramme + QStringLiteral(" ne démarre pas : ") + p.errorString();
        return false;
    }
    const bool fini = p.waitForFinished(120000);
    ASortie = p.readAllStandardOutput();
    AErreur = QString::fromUtf8(p.readAllStandardError()) + QString::fromUtf8(ASortie.left(2000));
    return fini && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QByteArray PixelsRvb(const QImage& AImage)
{
    const QImage image = AImage.convertToFormat(QImage::Format_RGB888);
    QByteArray rvb;
    for (int y = 0; y < image.height(); ++y)
        rvb.append(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(3) * image.width());
    return rvb;
}

QByteArray PngQt(const QImage& AImage)
{
    QByteArray png;
    QBuffer flux(&png);
    flux.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&flux, "png");
    EXPECT_TRUE(ecrivain.write(AImage)) << ecrivain.errorString().toStdString();
    return png;
}

// The first index of the first pixel that differs, or -1.
int64_t PremierPixelDifferent(const QImage& A, const QImage& B)
{
    if (A.size() != B.size())
        return 0;
    const QImage a = A.convertToFormat(QImage::Format_RGB32);
    const QImage b = B.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xffffffu) != (b.pixel(x, y) & 0xffffffu))
                return int64_t(y) * a.width() + x;
    return -1;
}

uint8_t TypeCouleurs(const QByteArray& APng)
{
    return APng.size() > 25 ? uint8_t(APng[25]) : 0;
}

// What a page's course cells are filled with.
enum class TypeFondsEssai
{
    // Grey with white text beside the black text on white: the grey levels of the two
    // anti-aliased texts stay within a palette, as on the school-size base's timetables.
    Gris,
    // Two subjects' colours: each colour's text edges add their own shades, beyond 256.
    Couleurs,
    // Grey, and a picture of more than 256 colours stamped in the corner (a logo).
    GrisEtPhoto,
};

// A timetable page as the report records it: the title, a grid of course cells with their
// texts, a line under the week.
TPageEnregistree PageEssai(TypeFondsEssai AFonds)
{
    TPageEnregistree page(QSize(2480, 3508), 300);
    TOpTexte titre;
    titre.Origine = QPoint(120, 100);
    titre.Texte = QStringLiteral("Emploi du temps de M. Durand — semaine 12");
    titre.Famille = QStringLiteral("Arial");
    titre.TaillePixels = 60;
    titre.Ascendante = 48;
    page.Ajouter(titre);
    const TColor couleurs[] = {TColor(0x00C0E0F0), TColor(0x0080FFFF)};
    TStylo trait;
    trait.Epaisseur = 12;
    for (int jour = 0; jour < 5; ++jour)
        for (int heure = 0; heure < 9; ++heure) {
            // On whole pixels of the pictures below (a quarter and a third of the page).
            const TRect cellule{156 + 444 * jour, 300 + 324 * heure, 156 + 444 * (jour + 1), 300 + 324 * (heure + 1)};
            const bool cours = (jour + heure) % 3 != 0;
            TPinceau fond;
            fond.Couleur = !cours ? clWhite
                           : AFonds == TypeFondsEssai::Couleurs ? couleurs[(jour * 9 + heure) % 2]
                                                                 : TColor(0x00808080);
            page.Ajouter(TOpRectangle{cellule, trait, fond});
            if (!cours)
                continue;
            TOpTexte texte;
            texte.Origine = QPoint(cellule.Left + 20, cellule.Top + 20);
            texte.Texte = QStringLiteral("Mathématiques\nSalle B%1").arg(jour * 10 + heure);
            texte.Famille = QStringLiteral("Arial");
            texte.TaillePixels = 36 + 4 * (heure % 3);
            texte.Style = heure % 2 ? TFontStyles(fsBold) : TFontStyles(0);
            texte.Couleur = AFonds == TypeFondsEssai::Couleurs ? clBlack : clWhite;
            texte.Ascendante = 29;
            page.Ajouter(std::move(texte));
        }
    page.Ajouter(TOpLigne{QPoint(156, 3300), QPoint(2376, 3300), trait});
    if (AFonds == TypeFondsEssai::GrisEtPhoto) {
        QImage photo(256, 256, QImage::Format_RGB32);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                photo.setPixel(x, y, qRgb(x, y, (x * y) & 255));
        page.Ajouter(TOpImage{TRect{1900, 40, 2400, 290}, photo});
    }
    return page;
}

// A picture of ACouleurs colours in a row, the rest white (white among them).
QImage ImageCouleurs(int ALargeur, int AHauteur, int ACouleurs)
{
    QImage image(ALargeur, AHauteur, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int i = 0; i < ACouleurs - 1; ++i)
        image.setPixel(i % ALargeur, i / ALargeur, qRgb(i & 255, (i >> 8) * 37, 3));
    return image;
}

class EncodeurPngEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        ASSERT_TRUE(FDossier.isValid());
    }
    QTemporaryDir FDossier;
};

TEST_F(EncodeurPngEssai, PixelsDecodesPartoutCommeAvecLEcrivainDeQt)
{
    struct TCas
    {
        const char* Nom;
        std::function<QImage()> Image;
        uint8_t Couleurs; // the colour type written: 3 palette, 2 RGB
    };
    const TCas cas[] = {
        {"page grise", [] { return TRapport::ImagePage(PageEssai(TypeFondsEssai::Gris), QSize(620, 877)); }, 3},
        {"page en couleurs", [] { return TRapport::ImagePage(PageEssai(TypeFondsEssai::Couleurs), QSize(827, 1169)); }, 2},
        {"page avec photo", [] { return TRapport::ImagePage(PageEssai(TypeFondsEssai::GrisEtPhoto), QSize(620, 877)); }, 2},
        {"un pixel", [] { return ImageCouleurs(1, 1, 1); }, 3},
        {"une colonne", [] { return ImageCouleurs(1, 300, 40); }, 3},
        {"256 couleurs", [] { return ImageCouleurs(64, 9, 256); }, 3},
        {"257 couleurs", [] { return ImageCouleurs(64, 9, 257); }, 2},
        {"ARGB sans alpha", [] { return ImageCouleurs(30, 20, 300).convertToFormat(QImage::Format_ARGB32); }, 2},
        {"RVB 24 bits", [] { return ImageCouleurs(30, 20, 12).convertToFormat(QImage::Format_RGB888); }, 3},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const QImage image = c.Image();
        const TStatutOu<QByteArray> png = EncoderImagePng(image);
        ASSERT_TRUE(png) << png.Message().toStdString();
        EXPECT_EQ(TypeCouleurs(png.Valeur()), c.Couleurs);
        const QImage lue = QImage::fromData(png.Valeur(), "PNG");
        ASSERT_FALSE(lue.isNull());
        EXPECT_EQ(PremierPixelDifferent(lue, image), -1);
        EXPECT_EQ(PremierPixelDifferent(lue, QImage::fromData(PngQt(image), "PNG")), -1);
        EXPECT_EQ(lue.dotsPerMeterX(), image.dotsPerMeterX());

        const QString chemin = FDossier.filePath(QStringLiteral("essai.png"));
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        ASSERT_EQ(fichier.write(png.Valeur()), png.Valeur().size());
        fichier.close();
        const QString pngcheck = QStandardPaths::findExecutable(QStringLiteral("pngcheck"));
        ASSERT_FALSE(pngcheck.isEmpty()) << "pngcheck is installed by scripts/setup";
        QByteArray sortie;
        QString erreur;
        EXPECT_TRUE(Executer(pngcheck, {QStringLiteral("-v"), chemin}, sortie, erreur)) << erreur.toStdString();
        ASSERT_TRUE(Executer(Python3(), {QStringLiteral("-c"), QString::fromUtf8(KScriptLecteurPng), chemin}, sortie, erreur))
            << erreur.toStdString();
        EXPECT_TRUE(sortie == PixelsRvb(image));
    }
}

TEST_F(EncodeurPngEssai, PageGuereePlusGrandeQuAvecLEcrivainDeQt)
{
    for (const TypeFondsEssai fonds : {TypeFondsEssai::Gris, TypeFondsEssai::Couleurs, TypeFondsEssai::GrisEtPhoto}) {
        SCOPED_TRACE(int(fonds));
        const QImage image = TRapport::ImagePage(PageEssai(fonds), QSize(827, 1169));
        const TStatutOu<QByteArray> png = EncoderImagePng(image);
        ASSERT_TRUE(png);
        EXPECT_LE(double(png.Valeur().size()), 1.5 * double(PngQt(image).size()));
    }
}

TEST_F(EncodeurPngEssai, ImageVideRefusee)
{
    const TStatutOu<QByteArray> png = EncoderImagePng(QImage());
    ASSERT_FALSE(png);
    EXPECT_FALSE(png.Message().isEmpty());
}

TEST_F(EncodeurPngEssai, ImagePageNonEcriteLevee)
{
    const TPageEnregistree page = PageEssai(TypeFondsEssai::Gris);
    // A device that refuses what it is given, then a picture of no size.
    QBuffer ferme;
    QBuffer ouvert;
    ASSERT_TRUE(ouvert.open(QIODevice::WriteOnly));
    struct TCas
    {
        QBuffer* Flux;
        QSize Taille;
    };
    for (const TCas& c : {TCas{&ferme, QSize(100, 140)}, TCas{&ouvert, QSize(0, 0)}}) {
        try {
            TRapport::EcrireImagePage(page, c.Taille, *c.Flux);
            ADD_FAILURE() << "no failure raised";
        } catch (const EWriteError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("L'image de la page n'a pas pu être écrite : ")))
                << e.Message().toStdString();
        }
    }
    QBuffer flux;
    ASSERT_TRUE(flux.open(QIODevice::WriteOnly));
    TRapport::EcrireImagePage(page, QSize(100, 140), flux);
    EXPECT_EQ(PremierPixelDifferent(QImage::fromData(flux.data(), "PNG"), TRapport::ImagePage(page, QSize(100, 140))), -1);
}

} // namespace

} // namespace orv
