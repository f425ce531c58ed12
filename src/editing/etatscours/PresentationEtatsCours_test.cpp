/*
 * Checks the state table from both ends: first the text, picture name and rank of each state with
 * the way back from rank to state, then where the picture really lands when drawn. The drawing
 * test paints on a white image in memory and compares pixels, so it needs the real picture cache
 * but no window.
 */
#include "editing/etatscours/PresentationEtatsCours.h"

#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace orv {
namespace {

using E = TypeEtatCours;

TEST(EtatsCours, TextesEtRangsDeTri)
{
    test::TTraductionsEssai traductions;
    // The keys must match the table's keys letter for letter, accents included, since the texts
    // expected below are found through them.
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("SupConstEn_échec3"), QStringLiteral("En échec")},
                                     {QStringLiteral("SupAffSelectionEtatsCoursALaMemePlace"), QStringLiteral("Imposé")},
                                     {QStringLiteral("SupAffSelectionEtatsCoursPlace"), QStringLiteral("Placé")},
                                     {QStringLiteral("SupConstNon_placé3"), QStringLiteral("Non placé")},
                                     {QStringLiteral("SupConstNon_plaçable3"), QStringLiteral("Non plaçable")}}));
    const struct
    {
        E Etat;
        const char* Texte;
        const char* Image;
        uint8_t Rang;
    } cas[] = {
        {E::EnEchec, "En échec", "EtatEnEchec", 3},  {E::Impose, "Imposé", "VerrouRouge", 5},
        {E::Pose, "Placé", "EtatPlace", 1},          {E::APoser, "Non placé", "EtatNonPlace", 2},
        {E::NonPlacable, "Non plaçable", "EtatNonPlacable", 4},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(int(c.Etat));
        EXPECT_EQ(TexteEtatCours(c.Etat), QString::fromUtf8(c.Texte));
        EXPECT_EQ(NomImageEtatCours(c.Etat), QString::fromLatin1(c.Image));
        // The name alone could be right while the cache has no such picture, and drawing would
        // then silently do nothing.
        EXPECT_FALSE(DonnerImageDepuisCache(NomImageEtatCours(c.Etat)).isNull());
        EXPECT_EQ(RangTriEtatCours(c.Etat), c.Rang);
        // The round trip holds because no two states share a rank.
        EXPECT_EQ(EtatCoursDeRangTri(c.Rang), c.Etat);
    }
    // Outside the five states: no text, no picture, rank 0; no state at ranks 0 or 6.
    EXPECT_TRUE(TexteEtatCours(E(5)).isEmpty());
    EXPECT_TRUE(NomImageEtatCours(E(200)).isEmpty());
    EXPECT_EQ(RangTriEtatCours(E(5)), 0);
    EXPECT_EQ(uint8_t(EtatCoursDeRangTri(0)), AucunEtatCours);
    EXPECT_EQ(uint8_t(EtatCoursDeRangTri(6)), AucunEtatCours);
}

TEST(EtatsCours, ImageCentreeOuCalleeDansSaCellule)
{
    const QImage& image = DonnerImageDepuisCache(QStringLiteral("EtatPlace"));
    ASSERT_FALSE(image.isNull());
    // The cells below are made 4 pixels smaller than the picture, so it must be larger than that
    // to leave them a positive size.
    ASSERT_GT(image.width(), 4);
    ASSERT_GT(image.height(), 4);
    const int w = image.width(), h = image.height();
    // In the larger cell the spare 10 and 6 pixels are halved, which gives the corner 10 + 5 = 15,
    // 20 + 3 = 23. The last case mixes both rules: x stays at 10 while y is still centred at 23.
    const struct
    {
        const char* Nom;
        QRect Cellule;
        QPoint Coin;
    } cas[] = {
        {"larger cell: centred", QRect(10, 20, w + 10, h + 6), QPoint(15, 23)},
        {"smaller cell: top-left corner", QRect(10, 20, w - 4, h - 4), QPoint(10, 20)},
        {"narrower only", QRect(10, 20, w - 4, h + 6), QPoint(10, 23)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        QImage cible(200, 200, QImage::Format_ARGB32);
        cible.fill(Qt::white);
        {
            // The inner block ends the painter before the pixels of its target are read.
            QPainter peintre(&cible);
            TCanevas canevas(peintre);
            DessinerImageEtatCours(E::Pose, c.Cellule, canevas);
        }
        // Pixel probe: the picture's opaque pixels land at the corner found.
        const QImage reference = image.convertToFormat(QImage::Format_ARGB32);
        int compares = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (qAlpha(reference.pixel(x, y)) == 255) {
                    // Translucent pixels are blended with the white ground and would differ from
                    // the picture, hence the opaque ones alone.
                    EXPECT_EQ(cible.pixel(c.Coin.x() + x, c.Coin.y() + y), reference.pixel(x, y)) << x << "," << y;
                    // The break leaves the inner loop only: past 40 comparisons, each later row
                    // still checks its first opaque pixel.
                    if (++compares > 40)
                        break;
                }
        // Without this a picture with no opaque pixel would pass with nothing compared.
        EXPECT_GT(compares, 0);
    }
    // Another value draws nothing.
    QImage cible(50, 50, QImage::Format_ARGB32);
    cible.fill(Qt::white);
    {
        QPainter peintre(&cible);
        TCanevas canevas(peintre);
        // 7 is past the table, so the picture name is empty and the drawing returns before asking
        // the cache.
        DessinerImageEtatCours(E(7), QRect(0, 0, 50, 50), canevas);
    }
    QImage blanche(50, 50, QImage::Format_ARGB32);
    blanche.fill(Qt::white);
    EXPECT_EQ(cible, blanche);
}

} // namespace
} // namespace orv
