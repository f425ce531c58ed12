#include "runtime/patience/SXGaugeInfinie.h"

#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QImage>

#include <memory>

namespace orv {

namespace {

// A gauge on a clock the test moves by hand.
class GaugeInfinie : public ::testing::Test
{
protected:
    int64_t Maintenant = 0;
    Possede<TSXGaugeInfinie> Jauge = FairePossede<TSXGaugeInfinie>(nullptr, [this] { return Maintenant; });

    void Attendre(int64_t AMillisecondes)
    {
        Maintenant += AMillisecondes;
        Jauge->Avancer();
    }
};

TEST_F(GaugeInfinie, LaHauteurSuitLImageEtLaBandeEnAligneLesCopies)
{
    const QImage& image = Jauge->Glyph();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(Jauge->height(), image.height() + 4);
    EXPECT_EQ(Jauge->Bande().width(), 3 * (image.width() + 2) - 2);
    EXPECT_EQ(Jauge->Bande().height(), image.height());
    Jauge->SetNbImage(5);
    EXPECT_EQ(Jauge->Bande().width(), 5 * (image.width() + 2) - 2);
    // The magenta corners are left out of the strip.
    EXPECT_EQ(qAlpha(Jauge->Bande().pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(Jauge->Bande().pixel(6, 6)), 255);
}

TEST_F(GaugeInfinie, SansImageDesCarresDe13DansUneJaugeDe17)
{
    Jauge->SetGlyph(QImage());
    EXPECT_TRUE(Jauge->Bande().isNull());
    Jauge->resize(200, 17);
    Jauge->Start();
    EXPECT_EQ(Jauge->HauteurCarre(), 13);
    EXPECT_EQ(Jauge->LargeurCarre(), 13);
    // The group entering from the left: 2 − 3 × (13 + 2).
    EXPECT_EQ(Jauge->Position(), 2 - 45);
    Attendre(45 * 10);
    EXPECT_EQ(Jauge->Position(), 2);
    const QImage frame = Jauge->ImageFrame();
    EXPECT_EQ(frame.size(), QSize(196, 13));
    const QColor couleur = QColorDeCouleur(Jauge->Couleur());
    const QColor fond = QColorDeCouleur(Jauge->CouleurFond());
    // Square i spans from i × 15 + position: the middles of the three squares, the gaps between.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(QColor(frame.pixel(2 + i * 15 + 6, 6)), couleur) << i;
        EXPECT_EQ(QColor(frame.pixel(2 + i * 15 + 14, 6)), fond) << i;
    }
}

TEST_F(GaugeInfinie, LeGroupeRevientAGaucheEnAtteignantLaLargeurMoins2)
{
    Jauge->SetGlyph(QImage());
    Jauge->resize(100, 17);
    Jauge->Start();
    const int entree = Jauge->PositionEntree();
    Attendre(int64_t(97 - entree) * 10);
    EXPECT_EQ(Jauge->Position(), 97);
    Attendre(10);
    EXPECT_EQ(Jauge->Position(), entree);
    // Five milliseconds are not a pixel yet; the rest is kept for the next frame.
    Attendre(5);
    EXPECT_EQ(Jauge->Position(), entree);
    Attendre(5);
    EXPECT_EQ(Jauge->Position(), entree + 1);
}

TEST_F(GaugeInfinie, StopPuisStartRepartDe2)
{
    Jauge->Start();
    Attendre(100);
    Jauge->Stop();
    EXPECT_FALSE(Jauge->Demarree());
    EXPECT_EQ(Jauge->Position(), 2);
    Attendre(1000); // stopped: nothing moves
    EXPECT_EQ(Jauge->Position(), 2);
    Jauge->Start();
    EXPECT_EQ(Jauge->Position(), 2);
    Attendre(30);
    EXPECT_EQ(Jauge->Position(), 5);
}

TEST_F(GaugeInfinie, StartAutoArreteSurUneJaugeJamaisDemarreeLaLaisseEnAttente)
{
    Jauge->SetStartAuto(false);
    EXPECT_FALSE(Jauge->Demarree());
    Jauge->show();
    EXPECT_FALSE(Jauge->Demarree());
    Jauge->Start();
    EXPECT_TRUE(Jauge->Demarree());
    EXPECT_EQ(Jauge->Position(), Jauge->PositionEntree());
}

TEST_F(GaugeInfinie, LAffichageDemarreUneJaugeAutomatique)
{
    EXPECT_FALSE(Jauge->Demarree());
    Jauge->show();
    EXPECT_TRUE(Jauge->Demarree());
}

TEST_F(GaugeInfinie, LaRecolorationPorteLaCouleurDominanteALaCouleurDemandee)
{
    Jauge->SetCouleur(0xFF0000); // blue, as 0xBBGGRR
    Jauge->SetChangeCouleurPicture(true);
    EXPECT_EQ(QColor(Jauge->Glyph().pixel(6, 1)), QColorDeCouleur(0xFF0000));
    // The strip follows the picture.
    EXPECT_EQ(QColor(Jauge->Bande().pixel(6, 1)).rgb(), QColorDeCouleur(0xFF0000).rgb());
}

} // namespace

} // namespace orv
