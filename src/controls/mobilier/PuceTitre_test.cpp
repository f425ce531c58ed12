/*
 * Checks the bullet title by reading the rectangles of Disposition(), the widget's height, or the
 * pixels and state left by a paint that grab() forces. Automatic height is on from the start, so a
 * test that needs a fixed height turns it off before its last resize.
 */
#include "controls/mobilier/SXPuceTitre.h"
#include "controls/mobilier/SXSkinPuceTitre.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"

#include <gtest/gtest.h>

#include <QImage>

namespace orv {
namespace {

QImage Puce(int ACote)
{
    QImage image(ACote, ACote, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    return image;
}

TEST(PuceTitre, SansTitreLeTraitCommenceDeuxPixelsApresLaPuce)
{
    TSXPuceTitre titre;
    titre.SetPicture(Puce(10));
    titre.resize(200, 30);
    titre.SetVertAutoSize(false);
    // SetPicture has already changed the height while it was automatic, so the size is set again.
    titre.resize(200, 30);
    const TDispositionPuceTitre d = titre.Disposition();
    EXPECT_EQ(d.Puce.left(), 0);
    EXPECT_EQ(d.Puce.right() + 1, 10 + 6);
    // The bullet takes 10 + 6 = 16 columns, 0 to 15, and the empty caption takes none, so the line
    // starts at column 18.
    EXPECT_EQ(d.Trait.left(), d.Puce.right() + 1 + 2);
    EXPECT_EQ(d.Trait.right(), 199);
}

TEST(PuceTitre, HauteurAutomatiqueSelonLaPuceEtLaPolice)
{
    TSXPuceTitre titre;
    titre.resize(200, 50);
    titre.SetPicture(Puce(16));
    const int h = titre.fontMetrics().height();
    EXPECT_EQ(titre.height(), std::max(16, h) + 3);
    titre.SetPicture(Puce(40));
    EXPECT_EQ(titre.height(), 43);
    titre.SetVertAutoSize(false);
    titre.resize(200, 50);
    // With automatic height off, a new picture leaves the height alone.
    titre.SetPicture(Puce(16));
    EXPECT_EQ(titre.height(), 50);
}

TEST(PuceTitre, TraitEpaisAuDessusDuBas)
{
    TSXPuceTitre titre;
    titre.SetVertAutoSize(false);
    titre.SetColor(0xFFFFFF);
    titre.SetCouleurTrait(0x0000FF);
    titre.SetLargeurTrait(3);
    titre.resize(200, 30);
    const QImage image = titre.grab().toImage();
    const QColor rouge(Qt::red);
    for (int y = 0; y < 30; ++y)
        EXPECT_EQ(image.pixelColor(190, y) == rouge, y >= 30 - 3 - 3 && y < 30 - 3) << y;
}

TEST(PuceTitre, DeDroiteAGauche)
{
    TSXPuceTitre titre;
    titre.SetVertAutoSize(false);
    titre.SetPicture(Puce(10));
    titre.SetCaption(QStringLiteral("Titre"));
    titre.setLayoutDirection(Qt::RightToLeft);
    titre.resize(200, 30);
    const int tw = titre.fontMetrics().horizontalAdvance(QStringLiteral("Titre"));
    const TDispositionPuceTitre d = titre.Disposition();
    EXPECT_EQ(d.Puce.left(), 200 - 10 - 6);
    EXPECT_EQ(d.Puce.right(), 198);
    // The bullet covers columns 184 to 198, the caption ends where it starts, and the line stops 5
    // columns short of the caption.
    EXPECT_EQ(d.Texte.left(), d.Puce.left() - tw);
    EXPECT_EQ(d.Trait.left(), 0);
    EXPECT_EQ(d.Trait.right() + 1, d.Texte.left() - 5);
}

TEST(PuceTitre, SkinSansElementPuceUnDisqueGrisChercheAChaqueDessin)
{
    // Declared before the title so that it outlives it: the title reads the skin again at later
    // paints.
    TSXbsSkinData skin;
    ASSERT_TRUE(skin.ChargerSkin(QStringLiteral("OVSkin2011.skn")));
    TJeuxCouleurs jeu;
    ASSERT_TRUE(ChercherJeuxCouleurs(QStringLiteral("Azur"), jeu));
    skin.SetSkinJeuxCouleurs(jeu);
    TSXSkinPuceTitre titre;
    titre.SetVertAutoSize(false);
    titre.resize(200, 30);
    titre.SetSXSkinData(&skin);
    EXPECT_EQ(titre.Color(), jeu.CouleurLight);
    EXPECT_EQ(titre.CouleurTrait(), jeu.CouleurMoyen1);
    (void)titre.grab();
    // The element is looked up while painting, so grab() has to come before these checks.
    EXPECT_FALSE(titre.ElementTrouve());
    EXPECT_EQ(titre.LargeurPuce(), 8);
    const QImage disque = titre.GraphiquePuce();
    ASSERT_EQ(disque.size(), QSize(8, 8));
    EXPECT_EQ(disque.pixelColor(4, 4), QColorDeCouleur(0xB3B3B3));
    EXPECT_EQ(disque.pixelColor(0, 0).alpha(), 0);
    // The skin gains the element: the next paint finds it.
    TEnregistrementSkin element;
    element.SkinRect = QRect(0, 0, 12, 10);
    skin.DefinirEnregistrement(QStringLiteral("puce"), element);
    (void)titre.grab();
    EXPECT_TRUE(titre.ElementTrouve());
    EXPECT_EQ(titre.LargeurPuce(), 12);
    EXPECT_EQ(titre.HauteurPuce(), 10);
}

} // namespace
} // namespace orv
