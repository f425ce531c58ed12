#include "printing/moteur/EncodeurPng.h"

#include <QImage>
#include <QString>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace orv {

namespace {

// The row filter Up (the byte that starts each filtered row).
constexpr uint8_t FiltreUp = 2;

// The colour types of IHDR.
constexpr uint8_t KCouleursRvb = 2;
constexpr uint8_t KCouleursPalette = 3;

constexpr uint32_t KCouleursPaletteMax = 256;

void AjouterU32(QByteArray& AOctets, uint32_t AValeur)
{
    const char o[4] = {char(AValeur >> 24), char(AValeur >> 16), char(AValeur >> 8), char(AValeur)};
    AOctets.append(o, 4);
}

// The chunk's CRC over its type and data, which start at ADebut (the type) in AOctets, written
// after them.
void TerminerMorceau(QByteArray& AOctets, qsizetype ADebut)
{
    const uLong crc = crc32(crc32(0L, nullptr, 0), reinterpret_cast<const Bytef*>(AOctets.constData() + ADebut),
                            uInt(AOctets.size() - ADebut));
    AjouterU32(AOctets, uint32_t(crc));
}

void AjouterMorceau(QByteArray& AOctets, const char (&AType)[5], const QByteArray& ADonnees)
{
    AjouterU32(AOctets, uint32_t(ADonnees.size()));
    const qsizetype debut = AOctets.size();
    AOctets.append(AType, 4);
    AOctets.append(ADonnees);
    TerminerMorceau(AOctets, debut);
}

// The colours of a picture of at most 256 of them, and each pixel's index, row after row; empty
// when the picture has more. A pixel the same as the one before it (most of a page) is not looked
// up again.
struct TPalette
{
    std::vector<QRgb> Couleurs;
    std::vector<uint8_t> Indices;

    bool Construire(const QImage& AImage)
    {
        const int largeur = AImage.width();
        const int hauteur = AImage.height();
        // Open addressing over twice the most colours kept: a slot holds its colour's index + 1.
        constexpr uint32_t KCases = 2 * KCouleursPaletteMax;
        std::array<uint32_t, KCases> cles{};
        std::array<uint16_t, KCases> cases{};
        Couleurs.clear();
        Indices.resize(size_t(largeur) * size_t(hauteur));
        uint8_t* sortie = Indices.data();
        QRgb precedente = 0;
        uint8_t indicePrecedent = 0;
        bool premiere = true;
        for (int y = 0; y < hauteur; ++y) {
            const auto* ligne = reinterpret_cast<const QRgb*>(AImage.constScanLine(y));
            for (int x = 0; x < largeur; ++x) {
                const QRgb c = ligne[x] & 0xffffffu;
                if (c != precedente || premiere) {
                    premiere = false;
                    uint32_t h = (c * 2654435761u) >> 23;
                    for (;;) {
                        if (cases[h] == 0) {
                            if (Couleurs.size() == KCouleursPaletteMax) {
                                Couleurs.clear();
                                Indices.clear();
                                return false;
                            }
                            Couleurs.push_back(c);
                            cles[h] = c;
                            cases[h] = uint16_t(Couleurs.size());
                            break;
                        }
                        if (cles[h] == c)
                            break;
                        h = (h + 1) % KCases;
                    }
                    precedente = c;
                    indicePrecedent = uint8_t(cases[h] - 1);
                }
                *sortie++ = indicePrecedent;
            }
        }
        return true;
    }
};

// Deflates the filtered rows straight into the IDAT chunk at the end of AOctets (its length and
// type already there), at zlib's fastest level with the strategy given; Terminer tells zlib's
// failure, if any.
class TCompresseur
{
public:
    TCompresseur(QByteArray& AOctets, size_t AOctetsBruts, int AStrategie)
        : FOctets(AOctets),
          FDebut(AOctets.size())
    {
        FErreur = deflateInit2(&FFlux, Z_BEST_SPEED, Z_DEFLATED, 15, 8, AStrategie);
        FInitialise = FErreur == Z_OK;
        if (!FInitialise)
            return;
        // Room for the whole stream as zlib bounds it: the pages beyond what it writes are
        // never touched.
        FOctets.resize(FDebut + qsizetype(deflateBound(&FFlux, uLong(AOctetsBruts))));
        FFlux.next_out = reinterpret_cast<Bytef*>(FOctets.data() + FDebut);
        FFlux.avail_out = uInt(FOctets.size() - FDebut);
    }
    ~TCompresseur()
    {
        if (FInitialise)
            deflateEnd(&FFlux);
    }
    TCompresseur(const TCompresseur&) = delete;
    TCompresseur& operator=(const TCompresseur&) = delete;

    void Ajouter(const uint8_t* ALigne, size_t ATaille)
    {
        FFlux.next_in = const_cast<Bytef*>(ALigne);
        FFlux.avail_in = uInt(ATaille);
        while (FErreur == Z_OK && FFlux.avail_in > 0) {
            if (FFlux.avail_out == 0)
                Agrandir();
            FErreur = deflate(&FFlux, Z_NO_FLUSH);
        }
    }

    // Z_OK once the stream is ended and AOctets cut after it, else zlib's error.
    int Terminer()
    {
        while (FErreur == Z_OK) {
            if (FFlux.avail_out == 0)
                Agrandir();
            const int r = deflate(&FFlux, Z_FINISH);
            if (r == Z_STREAM_END)
                break;
            FErreur = r;
        }
        if (FErreur == Z_OK)
            FOctets.resize(FDebut + qsizetype(FFlux.total_out));
        return FErreur;
    }

private:
    void Agrandir()
    {
        const qsizetype ecrits = qsizetype(FFlux.total_out);
        FOctets.resize(FDebut + ecrits + std::max<qsizetype>(ecrits, 65536));
        FFlux.next_out = reinterpret_cast<Bytef*>(FOctets.data() + FDebut + ecrits);
        FFlux.avail_out = uInt(FOctets.size() - FDebut - ecrits);
    }

    QByteArray& FOctets;
    const qsizetype FDebut;
    z_stream FFlux{};
    bool FInitialise = false;
    int FErreur = Z_OK;
};

// Row ACourante (APrecedente the one above, zeros for the first) filtered with Up into ASortie,
// whose first byte is the filter's.
void FiltrerUp(const uint8_t* ACourante, const uint8_t* APrecedente, uint8_t* ASortie, size_t ATaille)
{
    ASortie[0] = FiltreUp;
    for (size_t i = 0; i < ATaille; ++i)
        ASortie[1 + i] = uint8_t(ACourante[i] - APrecedente[i]);
}

void CompresserPalette(const QImage& AImage, const TPalette& APalette, TCompresseur& ACompresseur)
{
    const size_t largeur = size_t(AImage.width());
    const std::vector<uint8_t> zeros(largeur, 0);
    std::vector<uint8_t> filtree(1 + largeur);
    const uint8_t* precedente = zeros.data();
    for (int y = 0; y < AImage.height(); ++y) {
        const uint8_t* courante = APalette.Indices.data() + size_t(y) * largeur;
        FiltrerUp(courante, precedente, filtree.data(), largeur);
        ACompresseur.Ajouter(filtree.data(), filtree.size());
        precedente = courante;
    }
}

void CompresserRvb(const QImage& AImage, TCompresseur& ACompresseur)
{
    const size_t largeur = size_t(AImage.width());
    std::vector<uint8_t> lignes(2 * 3 * largeur, 0);
    uint8_t* precedente = lignes.data();
    uint8_t* courante = lignes.data() + 3 * largeur;
    std::vector<uint8_t> filtree(1 + 3 * largeur);
    for (int y = 0; y < AImage.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(AImage.constScanLine(y));
        for (size_t x = 0; x < largeur; ++x) {
            courante[3 * x] = uint8_t(qRed(pixels[x]));
            courante[3 * x + 1] = uint8_t(qGreen(pixels[x]));
            courante[3 * x + 2] = uint8_t(qBlue(pixels[x]));
        }
        FiltrerUp(courante, precedente, filtree.data(), 3 * largeur);
        ACompresseur.Ajouter(filtree.data(), filtree.size());
        std::swap(precedente, courante);
    }
}

} // namespace

TStatutOu<QByteArray> EncoderImagePng(const QImage& AImage)
{
    if (AImage.isNull())
        return TStatutOu<QByteArray>::Echec(QStringLiteral("l'image est vide"));
    const QImage image = AImage.format() == QImage::Format_RGB32 || AImage.format() == QImage::Format_ARGB32
                             ? AImage
                             : AImage.convertToFormat(QImage::Format_RGB32);
    TPalette palette;
    const bool avecPalette = palette.Construire(image);
    const uint32_t largeur = uint32_t(image.width());
    const uint32_t hauteur = uint32_t(image.height());

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray entete;
    AjouterU32(entete, largeur);
    AjouterU32(entete, hauteur);
    // 8 bits a sample, deflate, the five filters, no interlacing.
    const char reste[5] = {8, char(avecPalette ? KCouleursPalette : KCouleursRvb), 0, 0, 0};
    entete.append(reste, 5);
    AjouterMorceau(png, "IHDR", entete);
    if (avecPalette) {
        QByteArray couleurs;
        couleurs.reserve(qsizetype(3 * palette.Couleurs.size()));
        for (const QRgb c : palette.Couleurs) {
            couleurs.append(char(qRed(c)));
            couleurs.append(char(qGreen(c)));
            couleurs.append(char(qBlue(c)));
        }
        AjouterMorceau(png, "PLTE", couleurs);
    }
    // The picture's resolution, as Qt's writer gives it: a reader that prints or zooms by it
    // keeps the page's size.
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        QByteArray resolution;
        AjouterU32(resolution, uint32_t(image.dotsPerMeterX()));
        AjouterU32(resolution, uint32_t(image.dotsPerMeterY()));
        resolution.append(char(1)); // metres
        AjouterMorceau(png, "pHYs", resolution);
    }

    const qsizetype longueur = png.size();
    AjouterU32(png, 0); // the IDAT's length, known once deflated
    const qsizetype debut = png.size();
    png.append("IDAT", 4);
    const size_t octetsLigne = 1 + size_t(largeur) * (avecPalette ? 1 : 3);
    // Up leaves the indices of a palette page mostly runs of zeros, which run-length matching
    // alone deflates as small as zlib's default level does, in less than half its time; the RGB
    // rows keep the fastest level's general matching, smaller there (and for a photo in the page).
    int erreur = Z_OK;
    {
        TCompresseur compresseur(png, octetsLigne * hauteur, avecPalette ? Z_RLE : Z_DEFAULT_STRATEGY);
        if (avecPalette)
            CompresserPalette(image, palette, compresseur);
        else
            CompresserRvb(image, compresseur);
        erreur = compresseur.Terminer();
    }
    if (erreur != Z_OK)
        return TStatutOu<QByteArray>::Echec(QStringLiteral("la compression zlib a échoué (code %1)").arg(erreur));
    const uint32_t donnees = uint32_t(png.size() - debut - 4);
    const char l[4] = {char(donnees >> 24), char(donnees >> 16), char(donnees >> 8), char(donnees)};
    std::memcpy(png.data() + longueur, l, 4);
    TerminerMorceau(png, debut);
    AjouterMorceau(png, "IEND", {});
    return png;
}

} // namespace orv
