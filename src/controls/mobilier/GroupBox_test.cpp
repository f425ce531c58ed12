/*
 * Checks the group boxes and the rounded panel on real widgets, comparing properties, palettes and
 * pixels of grabbed images. The first tests use the plain box: border width, enabling of children,
 * caption colour and client area. The later ones attach a skin with a named colour set and compare
 * the widget with that set; the last follows a child panel that takes its skin from its parent
 * when first painted.
 */
#include "controls/mobilier/SXGroupBox.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/mobilier/SXSkinPanelArrondi.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"

#include "controls/testing/EnfantEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>

#include <memory>

namespace orv {
namespace {

TEST(GroupBox, LargeurDeBordureAuMoinsLeCadreEtLArrondi)
{
    TSXCustomGroupBox boite;
    EXPECT_EQ(boite.BorderWidth(), 10);
    struct Cas
    {
        int Demandee;
        int Obtenue;
    };
    // Radius 8 and a frame of 1: at least 1 + round(2.4) = 3.
    for (const Cas& cas : {Cas{2, 3}, Cas{10, 10}, Cas{0, 3}, Cas{3, 3}}) {
        // A request below the minimum is raised to it, so 0 and 2 both read back as 3, while 10 is
        // kept.
        boite.SetBorderWidth(cas.Demandee);
        EXPECT_EQ(boite.BorderWidth(), cas.Obtenue) << cas.Demandee;
    }
    // Radius 5: 1.5 rounds half to even, to 2.
    boite.Arrondi().SetRayonCourbure(5);
    boite.SetBorderWidth(0);
    EXPECT_EQ(boite.BorderWidth(), 3);
}

TEST(GroupBox, DesactivationAvecEtSansGestionActivation)
{
    for (const bool gestion : {true, false}) {
        TSXCustomGroupBox boite;
        boite.SetGestionActivation(gestion);
        auto* caseACocher = test::CreerEnfant<QCheckBox>(&boite);
        boite.setEnabled(false);
        EXPECT_FALSE(boite.isEnabled());
        // isEnabledTo ignores the state of the box itself and so tells whether the child was
        // disabled on its own. With the option on it was; with it off the child is merely greyed
        // through its parent.
        EXPECT_EQ(caseACocher->isEnabledTo(&boite), !gestion) << gestion;
        boite.setEnabled(true);
        // Enabling the box again must give the child back in both modes.
        EXPECT_TRUE(caseACocher->isEnabled());
    }
}

// The caption's colour at the top left of the box, where the text is drawn.
bool ContientCouleur(const QImage& AImage, const QRect& AZone, const QColor& ACouleur)
{
    // Bounds are inclusive, as QRect's bottom and right are the last row and column. The match is
    // exact, so a blended pixel does not count.
    for (int y = AZone.top(); y <= AZone.bottom(); ++y)
        for (int x = AZone.left(); x <= AZone.right(); ++x)
            if (AImage.pixelColor(x, y) == ACouleur)
                return true;
    return false;
}

TEST(GroupBox, CouleurDuTitreActifEtInactif)
{
    TSXCustomGroupBox boite;
    QFont police = boite.font();
    // Smoothed glyphs could consist of mixed shades alone, and the exact search for the caption's
    // colour would then fail.
    police.setStyleStrategy(QFont::NoAntialias);
    boite.setFont(police);
    boite.SetCaption(QStringLiteral("Options"));
    boite.resize(200, 100);
    // Above the frame's top line, which is grey too.
    const QRect zoneTitre(0, 0, 60, boite.HauteurTitre() / 2 + 3);
    // The zone above ends at row HauteurTitre() / 2 + 2, one row before the frame's line, so a
    // grey pixel found in it comes from the caption.
    EXPECT_EQ(boite.CouleurTitre(), 0);
    EXPECT_TRUE(ContientCouleur(boite.grab().toImage(), zoneTitre, Qt::black));
    boite.setEnabled(false);
    EXPECT_EQ(boite.CouleurTitre(), 0xB3B3B3);
    const QImage inactive = boite.grab().toImage();
    EXPECT_TRUE(ContientCouleur(inactive, zoneTitre, QColorDeCouleur(0xB3B3B3)));
    // The absence of black shows that the grey replaced the active colour and was not drawn over
    // it.
    EXPECT_FALSE(ContientCouleur(inactive, zoneTitre, Qt::black));
}

TEST(GroupBox, SansTitreLeCadreSeulEtLaZoneClienteSousLaLigneDeTitre)
{
    TSXCustomGroupBox boite;
    QPalette palette = boite.palette();
    palette.setColor(QPalette::Window, Qt::white);
    boite.setPalette(palette);
    boite.resize(200, 100);
    const int h = boite.HauteurTitre();
    // Both captions must give the same top: the title line keeps its height when there is no text,
    // so the contents do not move when a caption is set or cleared.
    for (const QString& titre : {QString(), QStringLiteral("Titre")})
    {
        boite.SetCaption(titre);
        EXPECT_EQ(boite.contentsRect().top(), h + boite.BorderWidth());
    }
    boite.SetCaption(QString());
    const QImage image = boite.grab().toImage();
    const QColor cadre = QColorDeCouleur(0xB3B3B3);
    // The frame's top line runs through the middle of the title line; nothing above it.
    EXPECT_EQ(image.pixelColor(100, h / 2 + 3), cadre);
    EXPECT_EQ(image.pixelColor(0, 50), cadre);
    // ASSERT stops at the first wrong pixel, which the message locates, where EXPECT could report
    // thousands.
    for (int y = 0; y < h / 2 + 3; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::white)) << x << ',' << y;
}

TEST(GroupBox, PoliceDuSkinFusionneeParPartie)
{
    TSXbsSkinData skin;
    TJeuxCouleurs jeu;
    ASSERT_TRUE(ChercherJeuxCouleurs(QStringLiteral("Azur"), jeu));
    skin.SetSkinJeuxCouleurs(jeu);
    // A reference into the skin: the changes made through it below are part of the skin by the
    // time the box receives it.
    TPoliceSkin& modele = skin.GetFont(EnumModeleFont::MF_GROUPBOX);
    TSXSkinGroupBox boite;
    // Starts from the box's own font, so that the size and the bold are the parts set apart from
    // it and the family can be expected unchanged.
    modele.Police = boite.font();
    modele.Police.setPointSize(11);
    modele.Police.setBold(true);
    // Three different bytes, so that swapped colour channels would show.
    modele.Couleur = 0x123456;
    const QString nom = boite.font().family();
    boite.SetSXSkinData(&skin);
    EXPECT_EQ(boite.font().family(), nom);
    EXPECT_EQ(boite.font().pointSize(), 11);
    EXPECT_TRUE(boite.font().bold());
    EXPECT_EQ(boite.CouleurPolice(), 0x123456);
    EXPECT_EQ(boite.Arrondi().CouleurBordure().CouleurActive(), jeu.CouleurMoyen1);
    // The title line follows the larger font.
    EXPECT_EQ(boite.contentsRect().top(), boite.HauteurTitre() + boite.BorderWidth());
}

TEST(GroupBox, PanneauArrondiAuxCouleursDuSkin)
{
    TSXbsSkinData skin;
    TJeuxCouleurs jeu;
    ASSERT_TRUE(ChercherJeuxCouleurs(QStringLiteral("Azur"), jeu));
    skin.SetSkinJeuxCouleurs(jeu);
    TSXSkinPanelArrondi panneau;
    panneau.SetSXSkinData(&skin);
    EXPECT_EQ(panneau.palette().color(panneau.backgroundRole()), QColorDeCouleur(jeu.CouleurLight));
    EXPECT_EQ(panneau.Arrondi().CouleurBordure().CouleurActive(), jeu.CouleurFoncee);
    // The skin gives the border one colour for both states, so disabling the panel does not change
    // its frame.
    EXPECT_EQ(panneau.Arrondi().CouleurBordure().CouleurInactive(), jeu.CouleurFoncee);
}

TEST(GroupBox, PanneauArrondiPrendLeSkinAuPremierDessinSeulement)
{
    // Declared first and destroyed last, since the panels keep a pointer to it.
    TSXbsSkinData skin;
    TJeuxCouleurs jeu;
    ASSERT_TRUE(ChercherJeuxCouleurs(QStringLiteral("Azur"), jeu));
    skin.SetSkinJeuxCouleurs(jeu);
    TSXSkinPanelArrondi parent;
    parent.resize(120, 80);
    parent.SetSXSkinData(&skin);
    // Created after the parent received its skin and owned by it, hence the release. Being a child
    // of a skinned panel does not initialise it: the assertion below fixes that starting point.
    auto* panneau = FairePossede<TSXSkinPanelArrondi>(&parent).release();
    panneau->resize(60, 40);
    ASSERT_FALSE(panneau->IsInitialized());
    const QColor avant = panneau->palette().color(panneau->backgroundRole());

    // Writing the link is ignored: same link, still without skin, colours untouched.
    TSXCustomSkinnable autre(nullptr);
    // The address is compared, not the contents: the setter must leave the panel's own link object
    // in place.
    const TSXCustomSkinnable* lien = &panneau->SXSkinInformations();
    panneau->SetSXSkinInformations(&autre);
    EXPECT_EQ(&panneau->SXSkinInformations(), lien);
    EXPECT_FALSE(panneau->IsInitialized());
    EXPECT_EQ(panneau->palette().color(panneau->backgroundRole()), avant);

    // The first paint takes the ancestor's skin and its colours.
    panneau->grab();
    // The very same skin object is expected, not an equal one, which shows that it was found
    // through the parent.
    EXPECT_EQ(panneau->GetSXSkinData(), &skin);
    EXPECT_EQ(panneau->palette().color(panneau->backgroundRole()), QColorDeCouleur(jeu.CouleurLight));
    EXPECT_EQ(panneau->Arrondi().CouleurBordure().CouleurActive(), jeu.CouleurFoncee);
    EXPECT_EQ(panneau->Arrondi().CouleurBordure().CouleurInactive(), jeu.CouleurFoncee);

    // Not again: a colour set since stays through the next paints and a show.
    panneau->Arrondi().CouleurBordure().SetCouleurActive(0x010203);
    panneau->grab();
    parent.show();
    EXPECT_EQ(panneau->Arrondi().CouleurBordure().CouleurActive(), 0x010203);
}

} // namespace
} // namespace orv
