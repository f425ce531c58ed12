/*
 * Checks the colour arithmetic of the program from single conversions up to whole pictures: RGB to
 * HSL and HSV and back, the dominant colour, the line and curve geometry, the recolouring of a
 * picture by colour pairs, and the choice of contrasting colours. The helpers below build small
 * pictures and translate between the two byte orders, a pixel with blue lowest and a colour value
 * with red lowest, so expectations are written as colour values. Each test builds its own objects;
 * the only shared data are two constant tables of source and destination colours. Cases sit mostly
 * in local tables whose failure messages name the case or its input.
 */
#include "controls/couleurs/BitmapChangeColor.h"
#include "controls/couleurs/Droite2D.h"
#include "controls/couleurs/DroitesParMorceaux.h"
#include "controls/couleurs/UtilitairesCouleur.h"
#include "controls/socle/Couleurs.h"

#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <cmath>

namespace orv {

namespace {

// A pixel of a 32-bit picture (blue lowest) for a colour value (red lowest), opaque.
uint32_t PixelDe(int32_t ACouleur)
{
    // Goes through the named channels, so red and blue change places: 0x0A6663 has red 0x63, green
    // 0x66 and blue 0x0A, and becomes the pixel 0xFF63660A.
    const TypeCouleurRGB c = TUtilitairesCouleur::GetRGB(ACouleur);
    return 0xFF000000u | uint32_t(c.Rouge) << 16 | uint32_t(c.Vert) << 8 | c.Bleu;
}

int32_t CouleurDe(uint32_t APixel)
{
    // The reverse of PixelDe. Each cast keeps the low byte of the shifted pixel, and the alpha is
    // dropped, so comparisons made on the result say nothing about transparency.
    return TUtilitairesCouleur::SetRGB(uint8_t(APixel >> 16), uint8_t(APixel >> 8), uint8_t(APixel));
}

// A picture of one row, one pixel per colour.
QImage ImageDe(std::initializer_list<int32_t> ACouleurs)
{
    // QImage leaves the new pixels uninitialised; the loop below writes each one, since the width
    // is the number of colours.
    QImage image(int(ACouleurs.size()), 1, QImage::Format_ARGB32);
    int x = 0;
    for (int32_t c : ACouleurs)
        image.setPixel(x++, 0, PixelDe(c));
    return image;
}

int32_t CouleurEn(const QImage& AImage, int AX)
{
    // Reads row 0 only, the single row that ImageDe creates.
    return CouleurDe(AImage.pixel(AX, 0));
}

// The reference colours and a blue set, darkest first.
constexpr std::array<int32_t, 7> KSource = {0x0A6663, 0x1C8C89, 0x3EB3AF, 0x66CCC9, 0x8DD9D6, 0xC2F2F1, 0xE5FFFE};
// Entry i is the counterpart of entry i in KSource, so both arrays must keep the same length and
// order.
constexpr std::array<int32_t, 7> KDestination = {0xD46300, 0xD37320, 0xD4853F, 0xE6A873, 0xE6C1A1, 0xF3D8C2, 0xFFF2E6};

void AjouterPaires(TBitmapChangeColor& ARecoloriage)
{
    // Registers the seven pairs by index. Tests that need other options set them after this call
    // and before ChangeImage.
    for (size_t i = 0; i < KSource.size(); ++i)
        ARecoloriage.AjouterCouleursEnCorrespondance(KSource[i], KDestination[i]);
}

TEST(UtilitairesCouleur, ConversionsHSLEtHSV)
{
    const struct
    {
        int32_t Couleur;
        // H serves both conversions, which share one hue calculation. L and V differ: pure red has
        // a lightness of 50, halfway between its largest and smallest channel, but a value of 100,
        // its largest channel alone.
        double H, S, L, Sv, V;
    } cas[] = {
        {0x0000FF, 0, 100, 50, 100, 100},  // red
        {0xFFFFFF, 0, 0, 100, 0, 100},     // white
        {0xFF0000, 240, 100, 50, 100, 100}, // blue
        {0x000000, 0, 0, 0, 0, 0},         // black
        {0x0100FF, 360, 100, 50, 100, 100}, // red with a touch of blue: the hue rounds to 360
    };
    for (const auto& c : cas) {
        double h, s, l, hv, sv, v;
        TUtilitairesCouleur::RGBtoHSL(c.Couleur, h, s, l);
        TUtilitairesCouleur::RGBtoHSV(c.Couleur, hv, sv, v);
        // Exact comparison of doubles works here because the conversions return whole numbers.
        EXPECT_EQ(h, c.H) << std::hex << c.Couleur;
        EXPECT_EQ(s, c.S) << std::hex << c.Couleur;
        EXPECT_EQ(l, c.L) << std::hex << c.Couleur;
        EXPECT_EQ(hv, c.H) << std::hex << c.Couleur;
        EXPECT_EQ(sv, c.Sv) << std::hex << c.Couleur;
        EXPECT_EQ(v, c.V) << std::hex << c.Couleur;
    }
    // And back; a hue of 360 is the hue 0.
    EXPECT_EQ(TUtilitairesCouleur::HSLtoRGB(0, 100, 50), 0x0000FF);
    // Hue 240 is pure blue, which a colour value stores in its highest byte of the three, hence
    // 0xFF0000.
    EXPECT_EQ(TUtilitairesCouleur::HSLtoRGB(240, 100, 50), 0xFF0000);
    EXPECT_EQ(TUtilitairesCouleur::HSLtoRGB(0, 0, 100), 0xFFFFFF);
    EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(360, 100, 100), TUtilitairesCouleur::HSVtoRGB(0, 100, 100));
    EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(0, 100, 100), 0x0000FF);
    // 120 degrees is two sixths of the turn, the start of the sector where green is the largest
    // channel.
    EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(120, 100, 100), 0x00FF00);
    EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(0, 0, 50), 0x808080); // 127.5 rounds to the even 128
}

TEST(UtilitairesCouleur, CouleurDominanteDepartageeParLOrdreEnMemoire)
{
    // Green, red, red, green, other: red reaches a count of 2 at the third pixel, green only at
    // the fourth, and an equal count does not take the lead.
    QImage image = ImageDe({0x00FF00, 0x0000FF, 0x0000FF, 0x00FF00, 0x123456});
    EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(image), 0x0000FF); // two each: red reached 2 first
    // The same counts in another order: green now reaches 2 at the third pixel, so the answer
    // follows the order of the pixels and not the colour values.
    QImage vert = ImageDe({0x00FF00, 0x0000FF, 0x00FF00, 0x0000FF});
    EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(vert), 0x00FF00);
    QImage vide;
    EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(vide), 0);
}

TEST(Geometrie, DroitesEtIntersections)
{
    // The horizontal y = 2, given by a direction and a point.
    const TDroite2D horizontale(TPoint2D(1, 0), TPoint2D(0, 2), true);
    // The vertical x = 3, given by two points; the last argument decides how the first one is
    // read.
    const TDroite2D verticale(TPoint2D(3, 0), TPoint2D(3, 5), false);
    TPoint2D p;
    ASSERT_TRUE(horizontale.GetPointIntersection(verticale, p));
    EXPECT_TRUE(p.EstEgalA(TPoint2D(3, 2)));
    double d = 0;
    TPoint2D pied;
    // The perpendicular from (7, -1) meets y = 2 at (7, 2), three units away.
    ASSERT_TRUE(horizontale.DistancePoint(TPoint2D(7, -1), d, &pied));
    EXPECT_DOUBLE_EQ(d, 3);
    EXPECT_TRUE(pied.EstEgalA(TPoint2D(7, 2)));
    double x = 0;
    EXPECT_FALSE(horizontale.CalcXFromY(2, x)); // every x is on it
    double ord0 = 0;
    ASSERT_TRUE(verticale.GetOrd0(ord0));
    EXPECT_EQ(ord0, 3); // the x of a vertical line

    // Parallel, opposite and null directions cross nowhere; the point is left as it was.
    const TDroite2D parallele(TPoint2D(2, 0), TPoint2D(0, 5), true);
    // Its direction is the reverse of the horizontal's, so EstParallele answers false and the
    // intersection has to be refused by the determinant instead.
    const TDroite2D opposee(TPoint2D(-1, 0), TPoint2D(0, 5), true);
    const TDroite2D nulle(TPoint2D(0, 0), TPoint2D(1, 1), true);
    // A marker far from the earlier result (3, 2), so that a write by one of the failing calls
    // would show.
    p = TPoint2D(-4, -4);
    EXPECT_FALSE(horizontale.GetPointIntersection(parallele, p));
    EXPECT_FALSE(horizontale.EstParallele(opposee));
    EXPECT_FALSE(horizontale.GetPointIntersection(opposee, p));
    EXPECT_FALSE(horizontale.GetPointIntersection(nulle, p));
    EXPECT_TRUE(p.EstEgalA(TPoint2D(-4, -4)));
    // Non-zero starting values let the sum below show that zeros were really written, even though
    // the call answers false.
    double a = 1, b = 1, c = 1;
    EXPECT_FALSE(nulle.GetEquationForme(a, b, c));
    EXPECT_EQ(a + b + c, 0);

    TPoint2D v(3, 4);
    EXPECT_DOUBLE_EQ(v.Norme(), 5);
    EXPECT_TRUE(v.Divise(0).EstEgalA(v));
    // Squaring 1e300 directly would exceed the range of a double; the length itself, about
    // 1.41e300, fits.
    EXPECT_DOUBLE_EQ(TPoint2D(1e300, 1e300).Norme(), 1e300 * std::sqrt(2.0)); // no overflow
    TPoint2D zero;
    EXPECT_FALSE(zero.Normalise());
}

TEST(DroitesParMorceaux, InterpoleEtExtrapole)
{
    TDroitesParMorceaux courbe;
    double y = 0;
    EXPECT_FALSE(courbe.CalculeYFromX(10, y));
    // The points are added out of order, so the cases below also check the sorting.
    courbe.AjoutePoint(100, 100);
    // This failed query must not prevent a later one from working once more points are there.
    EXPECT_FALSE(courbe.CalculeYFromX(10, y)); // one segment needs two points
    courbe.AjoutePoint(0, 0);
    courbe.AjoutePoint(50, 80);
    courbe.AjoutePoint(50, 10); // an abscissa already present: ignored
    EXPECT_EQ(courbe.NombrePoints(), 3);
    // Slope is 1.6 from (0, 0) to (50, 80), then 0.4 up to (100, 100). So 25 gives 40 and 75 gives
    // 80 + 25 × 0.4 = 90; outside the points, 150 gives 100 + 50 × 0.4 = 120 and -50 gives -80.
    const struct
    {
        double X, Y;
    } cas[] = {{25, 40}, {50, 80}, {75, 90}, {150, 120}, {-50, -80}};
    for (const auto& c : cas) {
        ASSERT_TRUE(courbe.CalculeYFromX(c.X, y)) << c.X;
        EXPECT_DOUBLE_EQ(y, c.Y) << c.X;
    }
}

TEST(BitmapChangeColor, PairesExactesEtAutresCouleursSelonLesCourbes)
{
    TBitmapChangeColor recoloriage;
    AjouterPaires(recoloriage);
    // Row 0 holds the seven source colours and one foreign colour, all opaque; row 1 holds the
    // foreign colour alone at another alpha.
    QImage image(8, 2, QImage::Format_ARGB32);
    for (int x = 0; x < 7; ++x)
        image.setPixel(x, 0, PixelDe(KSource[size_t(x)]));
    image.setPixel(7, 0, PixelDe(0x2080F0)); // an orange that is no colour of the set
    // The mask lowers the opaque alpha 0xFF to 0x80 and leaves the three colour bytes as they are.
    for (int x = 0; x < 8; ++x)
        image.setPixel(x, 1, PixelDe(0x2080F0) & 0x80FFFFFFu); // half transparent
    ASSERT_TRUE(recoloriage.ChangeImage(image));
    for (int x = 0; x < 7; ++x)
        EXPECT_EQ(CouleurEn(image, x), KDestination[size_t(x)]) << x;
    // Not a colour of the set: it takes the destination's hue.
    double h, s, v, hd, sd, vd;
    TUtilitairesCouleur::RGBtoHSV(CouleurEn(image, 7), h, s, v);
    TUtilitairesCouleur::RGBtoHSV(KDestination[0], hd, sd, vd);
    // The two hues are compared with a margin of 2 degrees because the converted channels are
    // whole bytes and RGBtoHSV rounds the hue as well.
    EXPECT_NEAR(h, hd, 2);
    EXPECT_EQ(image.pixel(3, 1) >> 24, 0x80u); // the alpha of each pixel is kept
    // The alpha takes no part in the conversion: the half-transparent and the opaque orange end
    // with the same colour bytes.
    EXPECT_EQ(image.pixel(3, 1) & 0x00FFFFFFu, image.pixel(7, 0) & 0x00FFFFFFu);
    // The seven pairs and the one colour converted.
    EXPECT_EQ(recoloriage.NombreCouleursConnues(), 8);
}

TEST(BitmapChangeColor, CouleursGardees)
{
    const int32_t orange = 0x2080F0;
    const struct
    {
        const char* Nom;
        bool IgnoreGris;
        bool SeulementJeu;
        int32_t Couleur;
        // Whether the pixel must differ after the call; the new colour itself is not checked here.
        bool Change;
    } cas[] = {
        {"magenta", true, false, 0xFF00FF, false},
        {"gris", true, false, 0x808080, false},
        {"blanc", true, false, 0xFFFFFF, false},
        {"noir", true, false, 0x000000, false},
        {"gris suivant les courbes", false, false, 0x808080, true},
        {"blanc même sans ignorer les gris", false, false, 0xFFFFFF, false},
        {"couleur hors du jeu", true, false, orange, true},
        {"couleur hors du jeu, seulement le jeu", true, true, orange, false},
        {"couleur du jeu, seulement le jeu", true, true, KSource[2], true},
    };
    for (const auto& c : cas) {
        // A new object for each case, so neither options nor colours remembered from one case
        // reach the next.
        TBitmapChangeColor recoloriage;
        AjouterPaires(recoloriage);
        recoloriage.SetIgnoreNiveauxGris(c.IgnoreGris);
        recoloriage.SetChangeSeulementCouleursDuJeuDeCouleur(c.SeulementJeu);
        QImage image = ImageDe({c.Couleur});
        // True also when the picture keeps its colour: the result does not tell whether a pixel
        // changed.
        EXPECT_TRUE(recoloriage.ChangeImage(image)) << c.Nom;
        EXPECT_EQ(CouleurEn(image, 0) != c.Couleur, c.Change) << c.Nom;
    }
}

TEST(BitmapChangeColor, DestinationNoireEtImageVide)
{
    TBitmapChangeColor recoloriage;
    recoloriage.AjouterCouleursEnCorrespondance(0x3EB3AF, 0x000000); // not registered
    // With only the registered set to be changed and nothing registered, the picture must come
    // back as it was.
    recoloriage.SetChangeSeulementCouleursDuJeuDeCouleur(true);
    EXPECT_EQ(recoloriage.NombreCouleursConnues(), 0);
    QImage image = ImageDe({0x3EB3AF});
    EXPECT_TRUE(recoloriage.ChangeImage(image));
    EXPECT_EQ(CouleurEn(image, 0), 0x3EB3AF);
    // A later pair of the same source replaces the earlier one.
    recoloriage.AjouterCouleursEnCorrespondance(0x3EB3AF, 0x111111);
    recoloriage.AjouterCouleursEnCorrespondance(0x3EB3AF, 0x222222);
    // The same picture can be used again because the first call left its pixel at 0x3EB3AF.
    EXPECT_TRUE(recoloriage.ChangeImage(image));
    EXPECT_EQ(CouleurEn(image, 0), 0x222222);
    QImage vide;
    // A null picture answers false, unlike a valid picture in which nothing had to change.
    EXPECT_FALSE(recoloriage.ChangeImage(vide));
    // A height without a width holds no pixel either, so it is refused in the same way.
    QImage sansLargeur(0, 4, QImage::Format_ARGB32);
    EXPECT_FALSE(recoloriage.ChangeImage(sansLargeur));
}

TEST(CouleursHLS, TexteContrasteEtEclaircissement)
{
    // 0x00E0E0 is red and green without blue, a yellow light enough for black text, while 0x400000
    // is a dark blue that needs white.
    const struct
    {
        const char* Nom;
        int32_t Fond;
        int32_t Texte;
    } cas[] = {
        {"gris moyen", 0x808080, CouleurBlanche},
        {"jaune moyen", 0x00E0E0, CouleurNoire},
        {"bleu nuit", 0x400000, CouleurBlanche},
        {"blanc", 0xFFFFFF, CouleurNoire},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CouleurTexteSurFond(c.Fond), c.Texte) << c.Nom;

    // Lightening black gives a grey at 120, the middle of the 240 scale.
    const int32_t gris = EclaircirCouleur(true, CouleurNoire);
    EXPECT_EQ(CouleurEnTLS(gris).Luminance, 120);
    EXPECT_EQ(CouleurEnTLS(gris).Saturation, 0);
    // With false as first argument the colour comes back untouched.
    EXPECT_EQ(EclaircirCouleur(false, 0x123456), 0x123456);
    EXPECT_EQ(CouleurEnTLS(CouleurContrastee(0x0000C0, 0x000000)).Luminance, 210); // dark background
    // 0x000010 is already almost black, so darkening it against white would pass below the scale
    // without the lower bound.
    EXPECT_EQ(CouleurEnTLS(CouleurContrastee(0x000010, 0xFFFFFF)).Luminance, 0);  // not below 0
    // The 240 scale goes there and back for saturated colours.
    for (int32_t c : {0x0000FF, 0x00FF00, 0xFF0000, 0x3EB3AF})
        EXPECT_NEAR(CouleurHLSVersRGB(CouleurEnTLS(c)) & 0xFF, c & 0xFF, 3) << std::hex << c;
}

} // namespace
} // namespace orv
