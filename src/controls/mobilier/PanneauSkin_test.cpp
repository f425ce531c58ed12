/*
 * Checks the skinned panels and the label with margins by setting properties, rendering with
 * grab() and reading back pixels, geometry or a log of callbacks. The panel tests follow what
 * passes between a panel and its surroundings: enabled state to its children, skin data from its
 * parent, background seen through it. The label test compares where the ink falls before and after
 * a margin is set.
 */
#include "controls/mobilier/SXLabel.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/mobilier/SXSkinPanelTransparent.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"

#include "controls/testing/EnfantEssai.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QPainter>

namespace orv {
namespace {

// Looks a colour set up by name; an unknown name fails the test without stopping it.
TJeuxCouleurs Jeu(const char* ANom)
{
    TJeuxCouleurs jeu;
    EXPECT_TRUE(ChercherJeuxCouleurs(QString::fromLatin1(ANom), jeu));
    return jeu;
}

// The children keep their own enabled flag unless the panel passes its state on.
TEST(PanneauSkin, ActivationTransmiseSeulementSurDemande)
{
    struct Cas
    {
        bool Gestion;
        bool EnfantActifEnSoi;
    };
    // isEnabledTo(&panneau) leaves the panel's own state out and so shows the child's flag.
    // Without Gestion the child is off only through its parent, and the flag stays true. With it,
    // the child itself was disabled and must be enabled again.
    for (const Cas& cas : {Cas{false, true}, Cas{true, false}}) {
        TSXSkinPanel panneau;
        panneau.SetGestionActivation(cas.Gestion);
        auto* caseACocher = test::CreerEnfant<QCheckBox>(&panneau);
        int activations = 0;
        panneau.SetSurActivationB([&](QWidget*) { ++activations; });
        panneau.setEnabled(false);
        EXPECT_FALSE(caseACocher->isEnabled()) << cas.Gestion;
        EXPECT_EQ(caseACocher->isEnabledTo(&panneau), cas.EnfantActifEnSoi) << cas.Gestion;
        panneau.setEnabled(true);
        EXPECT_TRUE(caseACocher->isEnabled()) << cas.Gestion;
        // Counted after both calls: the handler ran once for the whole off-and-on cycle, not once
        // for each change.
        EXPECT_EQ(activations, cas.Gestion ? 1 : 0);
    }
}

TEST(PanneauSkin, LargeurBordDesBiseauxEtDeLaBordure)
{
    TSXSkinPanel panneau;
    EXPECT_EQ(panneau.LargeurBord(), 1); // the raised outer bevel of width 1
    panneau.SetBevelOuter(TBevelCut::bvRaised);
    panneau.SetBevelInner(TBevelCut::bvLowered);
    panneau.SetBevelWidth(2);
    panneau.SetBorderWidth(3);
    panneau.SetBorderStyle(TStyleBordure::bsSingle);
    // Two bevels of width 2 make 4, the border width adds 3 and the single border style 1, which
    // gives 8.
    EXPECT_EQ(panneau.LargeurBord(), 8);
}

TEST(PanneauSkin, CouleurDuSkinPuisNotification)
{
    TSXbsSkinData skin;
    const TJeuxCouleurs azur = Jeu("Azur");
    skin.SetSkinJeuxCouleurs(azur);
    TSXSkinPanel panneau;
    QColor couleurALaNotification;
    TSXbsSkinData* emetteur = nullptr;
    panneau.OnPostInitSkinData = [&](TSXbsSkinData* ASkin) {
        emetteur = ASkin;
        // The colour is read inside the callback, which proves that the skin's colour is already
        // in place when the notification is sent.
        couleurALaNotification = panneau.Color();
    };
    panneau.SetSXSkinData(&skin);
    EXPECT_EQ(emetteur, &skin);
    EXPECT_EQ(couleurALaNotification, QColorDeCouleur(azur.CouleurLight));
}

// The skin link takes its parent's skin data at the first paint; the paint and resize events
// follow in order.
TEST(PanneauSkin, InitialisationAuPremierDessinEtEvenements)
{
    TSXbsSkinData skin;
    skin.SetSkinJeuxCouleurs(Jeu("Azur"));
    TSXSkinPanel parent;
    parent.SetSXSkinData(&skin);
    auto* panneau = test::CreerEnfant<TSXSkinPanel>(&parent);
    QStringList journal;
    panneau->OnPreResize = [&](TOzMCustomPanel&) { journal << QStringLiteral("avant"); };
    panneau->OnPostResize = [&](TOzMCustomPanel&) { journal << QStringLiteral("apres"); };
    panneau->OnPaint = [&](TSXCustomSkinPanel&) { journal << QStringLiteral("peint"); };
    // Qt holds back the resize event of a widget not yet shown, and grab() delivers it before
    // painting. The log is therefore read only after the grab.
    panneau->resize(50, 40);
    EXPECT_FALSE(panneau->IsInitialized());
    (void)panneau->grab();
    EXPECT_TRUE(panneau->IsInitialized());
    // Every size change is framed by its two notifications; the paint comes after.
    ASSERT_GE(journal.size(), 3);
    EXPECT_EQ(journal.last(), QStringLiteral("peint"));
    journal.removeLast();
    for (int i = 0; i < journal.size(); ++i)
        EXPECT_EQ(journal[i], i % 2 == 0 ? QStringLiteral("avant") : QStringLiteral("apres"));
}

TEST(PanneauSkin, LePanneauTransparentMontreLeFondDuParent)
{
    QWidget parent;
    parent.resize(100, 100);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, QColor(10, 200, 30));
    parent.setPalette(palette);
    parent.setAutoFillBackground(true);
    auto* panneau = test::CreerEnfant<TSXSkinPanelTransparent>(&parent);
    // White must stay unseen while the panel is transparent and show once it no longer is, so the
    // two grabs cannot be mistaken for each other.
    panneau->SetColor(Qt::white);
    panneau->setGeometry(10, 10, 50, 50);
    EXPECT_EQ(panneau->grab().toImage().pixelColor(25, 25), QColor(10, 200, 30));
    panneau->SetTransparent(false);
    EXPECT_EQ(panneau->grab().toImage().pixelColor(25, 25), QColor(Qt::white));
}

// The leftmost inked column of a picture, -1 when blank.
int PremiereColonneEncree(const QImage& AImage)
{
    // Columns form the outer loop, so the first dark pixel met is the leftmost one. The threshold
    // of 128 ignores the faint fringe of smoothed letters.
    for (int x = 0; x < AImage.width(); ++x)
        for (int y = 0; y < AImage.height(); ++y)
            if (qGray(AImage.pixel(x, y)) < 128)
                return x;
    return -1;
}

TEST(LabelMarges, LeTexteResteDansLesMargesMaisSaMesureLesIgnore)
{
    TSXLabel label;
    label.setText(QStringLiteral("WWWW"));
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label.resize(120, 30);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    const QSize mesureSansMarge = label.sizeHint();
    const int sansMarge = PremiereColonneEncree(label.grab().toImage());
    ASSERT_GE(sansMarge, 0);
    // Without a margin the ink starts before column 10; otherwise the check after SetLeft(10)
    // would pass even if the margin did nothing.
    EXPECT_LT(sansMarge, 10);
    label.Marges().SetLeft(10);
    EXPECT_GE(PremiereColonneEncree(label.grab().toImage()), 10);
    EXPECT_EQ(label.sizeHint(), mesureSansMarge);
    // With true the rectangle comes back whole, as if there were no margins. With false it is cut
    // to them: 120 - 20 - 1 = 99 on the right and 30 - 6 - 1 = 23 at the bottom.
    EXPECT_EQ(label.RectangleTexte(QRect(0, 0, 120, 30), true), QRect(0, 0, 120, 30));
    label.Marges().SetTop(4);
    label.Marges().SetRight(20);
    label.Marges().SetBottom(6);
    EXPECT_EQ(label.RectangleTexte(QRect(0, 0, 120, 30), false), QRect(QPoint(10, 4), QPoint(99, 23)));
    // A rectangle already inside the margins stays as it is.
    EXPECT_EQ(label.RectangleTexte(QRect(15, 5, 10, 10), false), QRect(15, 5, 10, 10));
}

} // namespace
} // namespace orv
