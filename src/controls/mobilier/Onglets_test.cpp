/*
 * Checks the skinned tab widgets from the inside out: first the pure functions that pick tab
 * colours and shape, then pages and strips built in memory and rendered with grab(), so that
 * single pixels can be compared with the colour set. Pages come from test::CreerEnfant and are
 * handed to the page control by addTab. Where a skin is used, it is declared before the widgets
 * that receive its address, so it is destroyed after them. Later tests cover folding, scroll
 * arrows on a narrow strip and the tiled client picture.
 */
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/mobilier/BarreOngletsSkin.h"
#include "controls/mobilier/FlechesOnglets.h"
#include "controls/mobilier/PeintureOnglet.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "controls/mobilier/SXbsSkinPageControlPopup.h"
#include "controls/mobilier/SXbsSkinTabControl.h"
#include "controls/mobilier/SXbsSkinTabSheet.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"

#include "controls/testing/EnfantEssai.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QTest>

namespace orv {
namespace {

TJeuxCouleurs Azur()
{
    TJeuxCouleurs jeu;
    // A failed EXPECT does not stop the helper: if the set is not found, the test goes on with
    // whatever jeu then holds, and its colour checks no longer mean anything.
    EXPECT_TRUE(ChercherJeuxCouleurs(QStringLiteral("Azur"), jeu));
    return jeu;
}

// Each state is tried with and without a colour set. The braces give Survol, Selectionne, Focus
// and Actif in that order. Focus changes the background only without a skin: a selected tab goes
// from 0xB59385 to 0xD2BDB6 when it loses the focus, while the skin keeps CouleurFoncee in both
// cases.
TEST(Onglets, CouleursDeFondParEtat)
{
    const TJeuxCouleurs jeu = Azur();
    const TCouleursOnglets sansSkin = CouleursOnglets(nullptr, nullptr);
    const TCouleursOnglets avecSkin = CouleursOnglets(&jeu, nullptr);
    // The same system colour as the painter takes for a plain tab without skin, so the expected
    // value follows the desktop's settings.
    const int32_t face = CouleurVersRGB(CouleurSysteme | 15);
    struct Cas
    {
        TEtatOnglet Etat;
        int32_t SansSkin;
        int32_t AvecSkin;
    };
    const Cas cas[] = {
        {{true, false, false, true}, 0xD2BDB6, jeu.CouleurMoyen1},  // under the pointer
        {{false, true, true, true}, 0xB59385, jeu.CouleurFoncee},   // selected, focused
        {{true, true, true, true}, 0xB59385, jeu.CouleurFoncee},    // both: as selected
        {{false, true, false, true}, 0xD2BDB6, jeu.CouleurFoncee},  // selected without focus
        {{true, true, false, true}, 0xD2BDB6, jeu.CouleurFoncee},   // both, without focus
        {{false, false, false, true}, face, jeu.CouleurMoyen1},     // plain
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(CouleurFondOnglet(sansSkin, c.Etat), c.SansSkin) << c.Etat.Survol << c.Etat.Selectionne << c.Etat.Focus;
        EXPECT_EQ(CouleurFondOnglet(avecSkin, c.Etat), c.AvecSkin) << c.Etat.Survol << c.Etat.Selectionne << c.Etat.Focus;
    }
}

TEST(Onglets, TexteDUnePageInactiveMemeSelectionnee)
{
    const TJeuxCouleurs jeu = Azur();
    TCouleursOnglets couleurs = CouleursOnglets(&jeu, nullptr);
    // Two values that stand apart from the skin's own colours, so a result of 1 or 2 tells which
    // field was returned.
    couleurs.Font = 0x000001;
    couleurs.FontActive = 0x000002;
    // Starts true so that the first check proves the function clears the flag itself rather than
    // leaving the caller's value.
    bool gras = true;
    EXPECT_EQ(CouleurTexteOnglet(couleurs, {false, true, false, false}, gras), jeu.CouleurMoyen1);
    EXPECT_FALSE(gras);
    // Hovering does not wake an inactive tab: its text keeps the disabled colour and is not bold.
    EXPECT_EQ(CouleurTexteOnglet(couleurs, {true, false, false, false}, gras), jeu.CouleurFoncee);
    EXPECT_EQ(CouleurTexteOnglet(couleurs, {false, true, false, true}, gras), 0x000002);
    EXPECT_TRUE(gras);
    // The tab strip has no disabled text.
    couleurs.AvecTexteInactif = false;
    EXPECT_EQ(CouleurTexteOnglet(couleurs, {false, false, false, false}, gras), 0x000001);
}

TEST(Onglets, UneFeuilleDesactiveeDesactiveSonOnglet)
{
    TSXbsSkinPageControl pages;
    auto* a = test::CreerEnfant<TSXbsSkinTabSheet>();
    auto* b = test::CreerEnfant<TSXbsSkinTabSheet>();
    pages.addTab(a, QStringLiteral("A"));
    pages.addTab(b, QStringLiteral("B"));
    // Only the page is disabled here; the strip must pick the change up by itself, in Qt's own tab
    // flag and in the state handed to the painter.
    b->setEnabled(false);
    EXPECT_FALSE(pages.Barre().isTabEnabled(1));
    EXPECT_FALSE(pages.Barre().EtatOnglet(1).Actif);
    EXPECT_TRUE(pages.Barre().EtatOnglet(0).Actif);
}

// A window disabled for a while (as a waiting box does) and enabled again gives its pages and
// their tabs back; a page the program disabled stays so.
TEST(Onglets, UneFenetreReactiveeRendSesFeuilles)
{
    TSXbsSkinPageControl pages;
    auto* a = test::CreerEnfant<TSXbsSkinTabSheet>();
    auto* b = test::CreerEnfant<TSXbsSkinTabSheet>();
    pages.addTab(a, QStringLiteral("A"));
    pages.addTab(b, QStringLiteral("B"));
    // b is disabled on its own before the whole control is. Both pages then read as disabled, and
    // enabling the control again must bring back a alone, which requires telling an inherited
    // state from an explicit one.
    b->setEnabled(false);
    pages.setEnabled(false);
    EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(pages.Barre().isTabEnabled(0));
    pages.setEnabled(true);
    EXPECT_TRUE(a->isEnabled());
    EXPECT_TRUE(pages.Barre().isTabEnabled(0));
    EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(pages.Barre().isTabEnabled(1));
}

TEST(Onglets, FormeDeLOngletArrondieEnHautADroite)
{
    // For a width of 60, a height of 20 and a radius of 7, only the top-right corner is cut. (59,
    // 0) falls outside the arc, while (59, 7) is the first row of the straight right edge. x = 60
    // is already past the last column.
    const QRegion forme = FormeOnglet(60, 20, 7);
    EXPECT_TRUE(forme.contains(QPoint(0, 0)));
    EXPECT_FALSE(forme.contains(QPoint(59, 0)));
    EXPECT_TRUE(forme.contains(QPoint(59, 19)));
    EXPECT_TRUE(forme.contains(QPoint(59, 7)));
    EXPECT_FALSE(forme.contains(QPoint(60, 7)));
}

TEST(Onglets, SansOngletLeFondEtLeContourSeulement)
{
    TSXbsSkinData skin;
    const TJeuxCouleurs jeu = Azur();
    skin.SetSkinJeuxCouleurs(jeu);
    TSXbsSkinPageControl pages;
    pages.resize(200, 120);
    pages.SetSXSkinData(&skin);
    const QImage image = pages.grab().toImage();
    const QRect zone = pages.RectanglePages();
    EXPECT_EQ(image.pixelColor(100, zone.center().y()), QColorDeCouleur(jeu.CouleurLight));
    // Columns 0 and 1 are the outline and column 2 is already background, so the left border is
    // exactly two pixels wide at this height.
    EXPECT_EQ(image.pixelColor(0, zone.center().y()), QColorDeCouleur(jeu.CouleurFoncee));
    EXPECT_EQ(image.pixelColor(1, zone.center().y()), QColorDeCouleur(jeu.CouleurFoncee));
    EXPECT_EQ(image.pixelColor(2, zone.center().y()), QColorDeCouleur(jeu.CouleurLight));

    TSXbsSkinTabControl barre;
    barre.resize(200, 24);
    barre.SetSXSkinData(&skin);
    const QImage bande = barre.grab().toImage();
    // A sparse grid, one row in 3 and one column in 7, is enough to catch a stray tab or line.
    // ASSERT stops at the first wrong pixel instead of reporting hundreds.
    for (int y = 0; y < bande.height(); y += 3)
        for (int x = 0; x < bande.width(); x += 7)
            ASSERT_EQ(bande.pixelColor(x, y), QColorDeCouleur(jeu.CouleurLight)) << x << ',' << y;
}

TEST(Onglets, OngletsPeintsAuxCouleursDuSkin)
{
    TSXbsSkinData skin;
    const TJeuxCouleurs jeu = Azur();
    skin.SetSkinJeuxCouleurs(jeu);
    TSXbsSkinPageControl pages;
    pages.addTab(test::CreerEnfant<TSXbsSkinTabSheet>(), QStringLiteral("Premier"));
    pages.addTab(test::CreerEnfant<TSXbsSkinTabSheet>(), QStringLiteral("Second"));
    pages.resize(300, 150);
    pages.SetSXSkinData(&skin);
    pages.show(); // the tab widget lays its strip out once shown
    const QImage bande = pages.Barre().grab().toImage();
    const QRect premier = pages.Barre().tabRect(0), second = pages.Barre().tabRect(1);
    // The samples sit one pixel inside the bottom-left corner, clear of the centred caption and of
    // the rounded top-right corner. The first tab added is the current one, hence the darker
    // colour.
    EXPECT_EQ(bande.pixelColor(premier.left() + 1, premier.bottom() - 1), QColorDeCouleur(jeu.CouleurFoncee));
    EXPECT_EQ(bande.pixelColor(second.left() + 1, second.bottom() - 1), QColorDeCouleur(jeu.CouleurMoyen1));
    // With SXMode off Qt draws the tabs.
    pages.SetSXMode(false);
    EXPECT_NE(pages.Barre().grab().toImage().pixelColor(second.left() + 1, second.bottom() - 1),
              QColorDeCouleur(jeu.CouleurMoyen1));
}

TEST(Onglets, BordureDeLaFeuilleAuMoinsLeContourEtLArrondi)
{
    TSXbsSkinPageControl pages;
    auto* feuille = test::CreerEnfant<TSXbsSkinTabSheet>();
    EXPECT_EQ(feuille->BorderWidth(), 5);
    feuille->SetBorderWidth(2);
    EXPECT_EQ(feuille->BorderWidth(), 2); // not on a page control yet
    pages.addTab(feuille, QStringLiteral("A"));
    struct Cas
    {
        int Demandee;
        int Obtenue;
    };
    // On a page control the width obtained is the larger of the request and 4: 2 and 0 both give
    // 4, and 8 stays 8. The contents margin has to follow, or child widgets would cover the
    // outline.
    for (const Cas& cas : {Cas{2, 4}, Cas{8, 8}, Cas{0, 4}}) {
        feuille->SetBorderWidth(cas.Demandee);
        EXPECT_EQ(feuille->BorderWidth(), cas.Obtenue) << cas.Demandee;
        EXPECT_EQ(feuille->contentsMargins().left(), cas.Obtenue);
    }
}

TEST(Onglets, PageOngletVisible)
{
    TSXbsSkinPageControl pages;
    QWidget* feuilles[3];
    for (QWidget*& f : feuilles) {
        f = test::CreerEnfant<TSXbsSkinTabSheet>();
        pages.addTab(f, QStringLiteral("x"));
    }
    // The argument of PageOngletVisible counts visible tabs only. With the middle tab hidden,
    // position 1 is the third page, and position 2 is past the end and gives null.
    pages.setTabVisible(1, false);
    EXPECT_EQ(pages.PageOngletVisible(0), feuilles[0]);
    EXPECT_EQ(pages.PageOngletVisible(1), feuilles[2]);
    EXPECT_EQ(pages.PageOngletVisible(2), nullptr);
}

TEST(Onglets, LeControleReplieSaHauteurEtSonDepliement)
{
    TSXbsSkinPageControlPopup pages;
    pages.resize(300, 200);
    // The height to return to when unfolded; it is set before Loaded(), which folds the control.
    pages.HauteurDeployee = 200;
    auto* a = test::CreerEnfant<TSXbsSkinTabSheet>();
    auto* b = test::CreerEnfant<TSXbsSkinTabSheet>();
    auto* caseA = test::CreerEnfant<QCheckBox>(a);
    pages.addTab(a, QStringLiteral("A"));
    pages.addTab(b, QStringLiteral("B"));
    int notifications = 0;
    pages.NotifyParentChangement = [&](TSXbsSkinPageControlPopup&) { ++notifications; };
    pages.Loaded();
    EXPECT_FALSE(pages.Deployee());
    EXPECT_TRUE(caseA->isHidden());
    EXPECT_EQ(pages.Hauteur(), pages.Barre().sizeHint().height() + 19);
    // The initial folding is silent: the parent is notified only of the later changes, one for
    // each fold or unfold.
    EXPECT_EQ(notifications, 0);
    // Choosing another tab while folded unfolds the control.
    pages.setCurrentIndex(1);
    EXPECT_TRUE(pages.Deployee());
    // isHidden() reports the widget's own hidden flag, not whether it is on screen. It is
    // therefore false here although page B is the current one and caseA lies on page A.
    EXPECT_FALSE(caseA->isHidden());
    EXPECT_EQ(pages.Hauteur(), 200);
    EXPECT_EQ(notifications, 1);
    EXPECT_TRUE(pages.BoutonDeploiement().Down());
    // The button folds it again.
    pages.BasculerDeploiement();
    EXPECT_FALSE(pages.Deployee());
    EXPECT_EQ(notifications, 2);
    (void)pages.grab(); // delivers the pending resize
    // 15 pixels square, one pixel from the top and right edges: 300 - 15 - 1 puts its left at 284.
    EXPECT_EQ(pages.BoutonDeploiement().geometry(), QRect(300 - 15 - 1, 1, 15, 15));
}

} // namespace
} // namespace orv

namespace orv {
namespace {

// Ten tabs on a strip too narrow for them.
struct OngletsEtroits : ::testing::Test
{
    OngletsEtroits()
    {
        for (int i = 0; i < 10; ++i)
            Barre.addTab(QStringLiteral("Onglet %1").arg(i));
        Barre.resize(220, 24);
        // The strip has to be shown for its layout, and so the overflow at 220 pixels, to be
        // worked out.
        Barre.show();
    }
    TBarreOngletsSkin Barre;
};

} // namespace

TEST_F(OngletsEtroits, LesFlechesDuProgrammeMenentLesOngletsCaches)
{
    TFlechesOnglets* fleches = Barre.Fleches();
    ASSERT_NE(fleches, nullptr);
    // At the strip's right edge, over its own buttons.
    EXPECT_EQ(fleches->geometry().right(), Barre.width() - 1);
    EXPECT_EQ(fleches->height(), Barre.height());
    EXPECT_EQ(fleches->Position(), 0);
    // Maximum() is the furthest scroll position, not the tab count. It stays under 10 because the
    // last tabs already fit together before each of them has come first.
    EXPECT_GT(fleches->Maximum(), 0);
    EXPECT_LT(fleches->Maximum(), 10);
    EXPECT_FALSE(fleches->PeutReculer());

    // Three quarters of the width falls on the forward half of the arrows, and one quarter, used
    // further down, on the backward half.
    QTest::mouseClick(fleches, Qt::LeftButton, Qt::NoModifier, {fleches->width() * 3 / 4, fleches->height() / 2});
    EXPECT_EQ(fleches->Position(), 1);
    EXPECT_EQ(Barre.PremierOngletVisible(), 1);
    EXPECT_TRUE(fleches->PeutReculer());
    // To the end, and no further.
    for (int i = 0; i < 12; ++i)
        QTest::mouseClick(fleches, Qt::LeftButton, Qt::NoModifier, {fleches->width() * 3 / 4, fleches->height() / 2});
    EXPECT_EQ(fleches->Position(), fleches->Maximum());
    EXPECT_FALSE(fleches->PeutAvancer());
    QTest::mouseClick(fleches, Qt::LeftButton, Qt::NoModifier, {fleches->width() / 4, fleches->height() / 2});
    EXPECT_EQ(fleches->Position(), fleches->Maximum() - 1);
}

TEST_F(OngletsEtroits, SansSXModeOuQuandToutTientIlNYAPasDeFleches)
{
    // Fleches() is asked again after each change rather than kept in a variable, since it gives
    // null as soon as arrows are not needed or SXMode is off.
    ASSERT_NE(Barre.Fleches(), nullptr);
    Barre.SetSXMode(false);
    EXPECT_EQ(Barre.Fleches(), nullptr);
    Barre.SetSXMode(true);
    ASSERT_NE(Barre.Fleches(), nullptr);
    Barre.resize(2000, 24);
    EXPECT_EQ(Barre.Fleches(), nullptr);
    EXPECT_EQ(Barre.NombreOngletsCaches(), 0);
}

} // namespace orv

namespace orv {

TEST(Onglets, LaFeuilleRepeteLImageClientDuSkin)
{
    TSXbsSkinData skin;
    skin.SetSkinJeuxCouleurs(Azur());
    TSXbsSkinPageControl pages;
    auto* feuille = test::CreerEnfant<TSXbsSkinTabSheet>();
    pages.addTab(feuille, QStringLiteral("A"));
    pages.resize(300, 150);
    pages.SetSXSkinData(&skin);
    pages.show();
    // Without the picture: the page control's colour.
    EXPECT_EQ(feuille->grab().toImage().pixelColor(7, 7), QColorDeCouleur(pages.CouleurFond()));
    // A 4 x 4 picture, red on its first column: repeated from the top-left corner.
    QImage client(4, 4, QImage::Format_RGB32);
    client.fill(Qt::blue);
    for (int y = 0; y < 4; ++y)
        client.setPixelColor(0, y, Qt::red);
    // The picture is found by its name in the skin's list. It is added after the first grab and no
    // setter is called, so the page must look it up again when it paints.
    skin.ActivePictures().push_back({TSXbsSkinTabSheet::NomImageClientSkin(), client});
    const QImage page = feuille->grab().toImage();
    // Red is expected wherever x is a multiple of 4, up to the start of the last whole tile: a
    // page 290 wide gives 4 * 72 - 4 = 284. Column 5 is the second of its tile, hence blue. The
    // row is free, as the picture's four rows are alike.
    for (int x : {0, 4, 40, 4 * (page.width() / 4) - 4})
        EXPECT_EQ(page.pixelColor(x, 9), QColor(Qt::red)) << x;
    EXPECT_EQ(page.pixelColor(5, 9), QColor(Qt::blue));
}

} // namespace orv
