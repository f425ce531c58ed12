// The colour dialog: the fields linked without echo (RGB to HSV and back, greys without hue),
// the palette's markers, a drag held to the square's edges and a click on the ring at the hue
// already chosen; the component keeping its colour and custom colours across Execute, or not
// when cancelled.

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/composants/FenetreCouleur.h"
#include "controls/composants/GrilleCouleurs.h"
#include "controls/composants/PaletteCouleur.h"
#include "controls/composants/SXbsSkinColorDialog.h"
#include "controls/saisie/SXbsSkinSpinEdit.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "platform/rtl/Possede.h"
#include "controls/testing/ClicsEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <memory>

namespace orv {
namespace {

// Colours have red in the low byte, so 0x0000FF is red, not blue as in the HTML order.
constexpr int32_t KRouge = 0x0000FF;
constexpr int32_t KVert = 0x00FF00;

// Gives each test a fresh dialog (gtest builds a new fixture per test), so the update counters and
// the markers never carry over from one test to another.
class Couleur : public ::testing::Test
{
protected:
    Possede<TFenetreCouleur> F = FairePossede<TFenetreCouleur>(nullptr, 0, QList<int32_t>(), 0);

    // The fields are written one after another, so the dialog may pass through in-between colours:
    // from green to red it meets yellow.
    void RGB(int AR, int AG, int AB)
    {
        F->ChampR()->SetValue(AR);
        F->ChampG()->SetValue(AG);
        F->ChampB()->SetValue(AB);
    }
    void HSL(int AH, int AS, int AL)
    {
        F->ChampH()->SetValue(AH);
        F->ChampS()->SetValue(AS);
        F->ChampL()->SetValue(AL);
    }
    std::array<int, 3> ValeursRGB() const
    {
        return {int(F->ChampR()->Value()), int(F->ChampG()->Value()), int(F->ChampB()->Value())};
    }
    std::array<int, 3> ValeursHSL() const
    {
        return {int(F->ChampH()->Value()), int(F->ChampS()->Value()), int(F->ChampL()->Value())};
    }
    int32_t CouleurApercu() const
    {
        return CouleurDepuisQColor(F->Apercu()->palette().color(QPalette::Window));
    }
    // ABoutons is the state after the event: LeftButton during a press or a drag, NoButton for a
    // release. sendEvent delivers at once, so the results can be checked on the next line.
    void Souris(QEvent::Type AType, QPoint APoint, Qt::MouseButtons ABoutons)
    {
        QMouseEvent evenement(AType, APoint, F->Palette()->mapToGlobal(APoint), Qt::LeftButton, ABoutons,
                              Qt::NoModifier);
        QApplication::sendEvent(F->Palette(), &evenement);
    }
};

TEST_F(Couleur, RougeDansRGBDonneHSVEtMarqueurs)
{
    const QPoint carre = F->Palette()->MarqueurCarre();
    RGB(255, 0, 0);
    EXPECT_EQ(CouleurApercu(), KRouge);
    // The fields speak HSV, where pure red has a value of 100, while the square works in HSL,
    // where the same red has lightness 0.5.
    EXPECT_EQ(ValeursHSL(), (std::array<int, 3>{0, 100, 100}));
    EXPECT_NE(F->Palette()->MarqueurCarre(), carre);
    // Red: saturation 1 and lightness 0.5 in the square, the ring marker at the top.
    EXPECT_EQ(F->Palette()->MarqueurCarre(), QPoint(150, 97));
    EXPECT_EQ(F->Palette()->MarqueurAnneau(), QPoint(97, 10));
}

TEST_F(Couleur, HSLTapesMettentAJourRGBSansBoucler)
{
    const int rgbAvant = F->ActualisationsRGB();
    // Hue 120 is the start of sector 2 (6 x 120 / 360 = 2), where green takes the full value and
    // red and blue fall to 0.
    HSL(120, 100, 100);
    EXPECT_EQ(ValeursRGB(), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(CouleurApercu(), KVert);
    EXPECT_EQ(F->ActualisationsRGB(), rgbAvant); // the RGB handler stayed still
    const int hslAvant = F->ActualisationsHSL();
    // The fields already hold pure green, so they go through black first; writing the same values
    // again might change nothing.
    RGB(0, 0, 0);
    RGB(0, 255, 0);
    EXPECT_EQ(ValeursHSL()[0], 120); // round(1/3 x 359)
    EXPECT_EQ(F->ActualisationsHSL(), hslAvant);
}

TEST_F(Couleur, GrisSansSaturation)
{
    // 128 / 255 is 50.2 percent, shown as 50; the way back gives 127.5, which rounds to 128, so
    // this grey survives the round trip.
    RGB(128, 128, 128);
    EXPECT_EQ(ValeursHSL()[1], 0);
    EXPECT_EQ(ValeursHSL()[2], 50);
    HSL(200, 0, 50);
    EXPECT_EQ(ValeursRGB(), (std::array<int, 3>{128, 128, 128}));
}

TEST_F(Couleur, GlisserHorsDuCarreResteASesBords)
{
    RGB(0, 0, 255);
    // The drag below reaches black, whose bytes carry no hue, so an equal value afterwards shows
    // that the model kept blue's.
    const double teinte = F->Palette()->Modele().Teinte();
    Souris(QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton);
    EXPECT_EQ(F->Palette()->Zone(), TPaletteCouleur::TZone::Carre);
    // Past the right and top edges at once: x stops at full saturation, y at lightness 0, since
    // lightness grows downwards.
    Souris(QEvent::MouseMove, QPoint(400, -60), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(F->Palette()->Modele().Saturation(), 1.0);
    EXPECT_DOUBLE_EQ(F->Palette()->Modele().Luminosite(), 0.0);
    EXPECT_DOUBLE_EQ(F->Palette()->Modele().Teinte(), teinte);
    EXPECT_EQ(F->Palette()->MarqueurCarre(), QPoint(150, 44));
    // The release point counts too: it lies beyond the left and bottom edges, hence saturation 0
    // and lightness 1, which is white.
    Souris(QEvent::MouseButtonRelease, QPoint(-30, 400), Qt::NoButton);
    EXPECT_DOUBLE_EQ(F->Palette()->Modele().Saturation(), 0.0);
    EXPECT_DOUBLE_EQ(F->Palette()->Modele().Luminosite(), 1.0);
    EXPECT_EQ(ValeursRGB(), (std::array<int, 3>{255, 255, 255}));
    EXPECT_EQ(F->Palette()->Zone(), TPaletteCouleur::TZone::Aucune);
    // Once released, moves choose nothing.
    Souris(QEvent::MouseMove, QPoint(100, 100), Qt::NoButton);
    EXPECT_EQ(ValeursRGB(), (std::array<int, 3>{255, 255, 255}));
}

TEST_F(Couleur, CliquerLAnneauSurLaTeinteCouranteNeChangeRien)
{
    HSL(120, 100, 100);
    const QPoint marqueur = F->Palette()->MarqueurAnneau();
    const int rgbAvant = F->ActualisationsRGB();
    // The press lands exactly on green's own marker, so the hue stays and the RGB update count
    // must not move.
    Souris(QEvent::MouseButtonPress, marqueur, Qt::LeftButton);
    EXPECT_EQ(F->Palette()->Zone(), TPaletteCouleur::TZone::Anneau);
    Souris(QEvent::MouseButtonRelease, marqueur, Qt::NoButton);
    EXPECT_EQ(F->ActualisationsRGB(), rgbAvant);
    EXPECT_EQ(ValeursRGB(), (std::array<int, 3>{0, 255, 0}));
    // Elsewhere on the ring the hue moves and the fields follow.
    Souris(QEvent::MouseButtonPress, QPoint(97, 185), Qt::LeftButton);
    // The press alone, across the ring from red's marker at (97, 10), is enough to update the
    // fields.
    EXPECT_GT(F->ActualisationsRGB(), rgbAvant);
    EXPECT_NE(ValeursRGB(), (std::array<int, 3>{0, 255, 0}));
}

TEST_F(Couleur, ChoixDansLesGrilles)
{
    F->GrilleBase()->OnChoix(KVert);
    EXPECT_EQ(ValeursRGB(), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(ValeursHSL(), (std::array<int, 3>{120, 100, 100}));
    EXPECT_EQ(F->Palette()->Modele().RGB(), KVert);
}

// The component across two Execute: a cancel changes nothing; an added colour confirmed is
// offered at the next one.
TEST(SXbsSkinColorDialog, AnnulerPuisAjouterEtValider)
{
    TSXbsSkinColorDialog dialogue;
    EXPECT_EQ(dialogue.Color(), 0);
    test::TPiloteBoites pilote;
    // Queued before Execute, which returns only after the box is closed; here a colour is added
    // first, so the cancel has something to drop.
    pilote.Puis([](QWidget& ABoite) {
        auto& fenetre = dynamic_cast<TFenetreCouleur&>(ABoite);
        fenetre.ChampR()->SetValue(255);
        test::CliquerBouton(*fenetre.BoutonAjouter());
        test::CliquerBouton(*fenetre.BoutonAnnuler());
    });
    EXPECT_FALSE(dialogue.Execute(nullptr));
    EXPECT_EQ(dialogue.Color(), 0);
    EXPECT_EQ(dialogue.CustomColorValuesCount(), 0);

    pilote.Puis([](QWidget& ABoite) {
        auto& fenetre = dynamic_cast<TFenetreCouleur&>(ABoite);
        fenetre.ChampR()->SetValue(255);
        test::CliquerBouton(*fenetre.BoutonAjouter());
        test::CliquerBouton(*fenetre.BoutonValider());
    });
    EXPECT_TRUE(dialogue.Execute(nullptr));
    EXPECT_EQ(dialogue.Color(), KRouge);
    ASSERT_EQ(dialogue.CustomColorValuesCount(), 1);
    EXPECT_EQ(dialogue.CustomColorValues()[0], KRouge);

    // -1 can't be a count, so it shows if the box's steps never ran; the lambda fills both locals
    // by reference during Execute.
    int offertes = -1;
    int32_t premiere = 0;
    pilote.Puis([&](QWidget& ABoite) {
        auto& fenetre = dynamic_cast<TFenetreCouleur&>(ABoite);
        offertes = fenetre.GrillePersonnalisee()->Nombre();
        premiere = fenetre.GrillePersonnalisee()->Couleurs()[0];
        EXPECT_EQ(fenetre.ChampR()->Value(), 255); // opened on Color
        test::CliquerBouton(*fenetre.BoutonAnnuler());
    });
    EXPECT_FALSE(dialogue.Execute(nullptr));
    EXPECT_EQ(offertes, 1);
    EXPECT_EQ(premiere, KRouge);
    EXPECT_EQ(pilote.NombreBoitesVues(), 3);
}

} // namespace
} // namespace orv
