/*
 * Checks the skinned forms through what can be seen from outside: palette, window mask, grabbed
 * pixels and opacity. The skin tests look up a named colour set first and stop if it is missing,
 * as the expected colours come from it.
 */
#include "controls/mobilier/SXSkinForm.h"
#include "controls/mobilier/SXSkinFormRubrique.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(FichesSkin, CouleurDeFondSelonLaFicheEtNotificationApres)
{
    // Declared before the forms so that it is destroyed after them.
    TSXbsSkinData skin;
    TJeuxCouleurs jeu;
    ASSERT_TRUE(ChercherJeuxCouleurs(QStringLiteral("Azur"), jeu));
    skin.SetSkinJeuxCouleurs(jeu);
    TSXSkinForm simple;
    TSXSkinFormRubrique rubrique;
    struct Cas
    {
        TSXSkinForm* Fiche;
        int32_t Attendue;
    };
    for (const Cas& cas : {Cas{&simple, jeu.CouleurLight}, Cas{&rubrique, jeu.CouleurLegere}}) {
        QColor couleurALaNotification;
        // The colour is read inside the callback, not after the call: this proves that the palette
        // is already changed when the notification runs.
        cas.Fiche->OnPostInitSkinData = [&](TSXbsSkinData*) {
            couleurALaNotification = cas.Fiche->palette().color(QPalette::Window);
        };
        cas.Fiche->SetSXSkinData(&skin);
        EXPECT_EQ(couleurALaNotification, QColorDeCouleur(cas.Attendue));
    }
}

TEST(FichesSkin, RegionDeLaFicheRubrique)
{
    TSXSkinFormRubrique fiche;
    EXPECT_EQ(fiche.RayonCourbure(), 14);
    EXPECT_EQ(fiche.PlatArrondi(), 3);
    EXPECT_EQ(fiche.HauteurTitre(), 60);
    // The points probe both sides of the shape's edges: column 1 is inside at y 10, in the title
    // part, but outside at y 70, and at y 60 columns 3 and 396 are outside too. (16, 298) lies off
    // a rounded bottom corner while (200, 299) is on the last row.
    const QRegion region = TSXSkinFormRubrique::RegionRubrique(400, 300, 14, 3, 60);
    struct Cas
    {
        QPoint Point;
        bool Dedans;
    };
    for (const Cas& cas : {Cas{{1, 10}, true}, Cas{{1, 70}, false}, Cas{{3, 60}, false}, Cas{{200, 299}, true},
                           Cas{{398, 10}, true}, Cas{{396, 60}, false}, Cas{{200, 150}, true}, Cas{{16, 298}, false}})
        EXPECT_EQ(region.contains(cas.Point), cas.Dedans) << cas.Point.x() << ',' << cas.Point.y();
    fiche.resize(400, 300);
    (void)fiche.grab(); // delivers the pending resize
    EXPECT_EQ(fiche.mask(), region);
}

TEST(FichesSkin, ContourNoirSeulementAvecAvecContour)
{
    TSXSkinFormRubrique fiche;
    QPalette palette = fiche.palette();
    // A white window makes the black outline stand out from the background.
    palette.setColor(QPalette::Window, Qt::white);
    fiche.setPalette(palette);
    fiche.resize(400, 300);
    EXPECT_EQ(fiche.grab().toImage().pixelColor(0, 10), QColor(Qt::white));
    fiche.AvecContour = true;
    const QImage image = fiche.grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 10), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(200, 299), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(200, 150), QColor(Qt::white));
}

TEST(FichesSkin, TransparenceEnValeurDeMelange)
{
    TSXSkinFormRubrique fiche;
    fiche.ChangerTransparence(true, 0.5);
    EXPECT_TRUE(fiche.AlphaBlend());
    // 0.5 × 255 is 127.5, and the expected 127 shows that the fraction is dropped.
    EXPECT_EQ(fiche.AlphaBlendValue(), 127);
    fiche.ChangerTransparence(false, 0.5);
    EXPECT_FALSE(fiche.AlphaBlend());
    // Switched off, the 0.5 passed along has no effect and the window is fully opaque.
    EXPECT_DOUBLE_EQ(fiche.windowOpacity(), 1.0);
}

} // namespace
} // namespace orv
