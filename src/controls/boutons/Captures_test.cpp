// Pictures of the skinned controls in three colour sets, compared with the references committed
// beside the test (references/controles_<set>.png; ORV_REFERENCES=ecrire rewrites them); each
// control issue adds its controls to the window.

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinGauge.h"
#include "controls/boutons/SXbsSkinGaugeLabels.h"
#include "controls/boutons/SXbsSkinListView.h"
#include "controls/boutons/SXbsSkinPanel.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/boutons/SXbsSkinSlider.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/skin/Skinnable.h"

#include "controls/testing/EnfantEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QPixmap>
#include <QTest>

namespace orv {

namespace {

// Puts the skinned controls at fixed places and with fixed values, so that two captures differ
// only by the colour set. The buttons and the list that the test probes pixel by pixel are kept as
// members; the other controls matter only for the whole picture.
class TFenetreCaptures : public QWidget, public TSkinnableParLien
{
public:
    TFenetreCaptures() : FLien(this)
    {
        resize(420, 200);
        setAutoFillBackground(true);
        QPalette p = palette();
        // White is the known colour expected where a button's rounded corner lets the window show
        // through.
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        Valider = test::CreerEnfant<TSXbsSkinButton>(this);
        Valider->SetCaption(QStringLiteral("&Valider"));
        // At its starting width of 75 this button ends at 330, exactly where the next one of its
        // group begins.
        Valider->move(255, 160);
        Valider->SetGroupeAlignementIndex(0);
        Annuler = test::CreerEnfant<TSXbsSkinButton>(this);
        Annuler->SetCaption(QStringLiteral("Annuler"));
        Annuler->move(330, 160);
        Annuler->SetGroupeAlignementIndex(0);
        Inactif = test::CreerEnfant<TSXbsSkinButton>(this);
        Inactif->SetCaption(QStringLiteral("Inactif"));
        Inactif->move(10, 160);
        Inactif->setEnabled(false);
        auto* jauge = test::CreerEnfant<TSXbsSkinGauge>(this);
        jauge->setGeometry(10, 10, 200, 17);
        jauge->InitialiserLimites(0, 100, 60);
        auto* libelles = test::CreerEnfant<TSXbsSkinGaugeLabels>(this);
        libelles->setGeometry(10, 40, 250, 17);
        libelles->SetValue(30);
        auto* panneau = test::CreerEnfant<TSXbsSkinPanelEdit>(this);
        panneau->setGeometry(10, 70, 200, 20);
        auto* barre = test::CreerEnfant<TSXbsSkinScrollBar>(Qt::Horizontal, this);
        barre->setGeometry(10, 100, 200, 17);
        auto* barreInactive = test::CreerEnfant<TSXbsSkinScrollBar>(Qt::Horizontal, this);
        barreInactive->setGeometry(220, 100, 190, 17);
        barreInactive->setEnabled(false);
        auto* curseur = test::CreerEnfant<TSXbsSkinSlider>(this);
        curseur->setGeometry(10, 130, 200, 17);
        Liste = test::CreerEnfant<TSXbsSkinListView>(this);
        Liste->setGeometry(270, 10, 140, 85);
        Liste->setHeaderLabels({QStringLiteral("Fichier"), QStringLiteral("Taille")});
        // A fixed column width keeps the header from depending on the length of the texts.
        Liste->header()->resizeSection(0, 80);
        for (const char* nom : {"base.orv", "copie.orv", "ancienne.smp"})
            new QTreeWidgetItem(Liste, {QString::fromLatin1(nom), QStringLiteral("12")}); // owned by the list
        // The second row is selected because the test reads its colour.
        Liste->topLevelItem(1)->setSelected(true);
    }
    TLienSkin& SXSkinInformations() override { return FLien; }
    const TLienSkin& SXSkinInformations() const override { return FLien; }

    TSXbsSkinButton* Valider;
    TSXbsSkinButton* Annuler;
    TSXbsSkinButton* Inactif;
    TSXbsSkinListView* Liste;

private:
    TSXCustomSkinnable FLien;
};

// The sets keep red in the lowest byte and blue in the third, the reverse of QRgb: 0x3366CC gives
// red 0xCC, green 0x66 and blue 0x33.
QRgb Pixel(int32_t ACouleur)
{
    return qRgb(ACouleur & 0xFF, (ACouleur >> 8) & 0xFF, (ACouleur >> 16) & 0xFF);
}

TEST(CapturesControles, ControlesSkinnesDansDeuxJeuxDeCouleurs)
{
    QImage olive;
    for (const char* nom : {"Olive", "Azur", "Souris"}) {
        TJeuxCouleurs jeu;
        ASSERT_TRUE(ChercherJeuxCouleurs(QString::fromLatin1(nom), jeu));
        // New skin data for each set, declared before the window so that it outlives the controls
        // linked to it.
        TSXbsSkinData skin;
        ASSERT_TRUE(skin.ChargerSkin(QStringLiteral("OVSkin2011.skn")));
        skin.SetSkinJeuxCouleurs(JeuxCouleursReference());
        // Applied over the reference set, so the picture also shows that a second change of set
        // leaves nothing of the first.
        skin.SetSkinJeuxCouleurs(jeu);
        TFenetreCaptures fenetre;
        fenetre.SetSXSkinData(&skin);
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
        // Without an alpha channel, the pixels compare directly with the opaque values of qRgb.
        const QImage capture = fenetre.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // A difference from the reference does not stop the test, so the pixel checks below still
        // tell which part is wrong.
        EXPECT_TRUE(test::ComparerAvecReference(capture, ::orv::test::DossierReferencesEssai(),
                                                QStringLiteral("controles_%1").arg(QString::fromLatin1(nom))));
        // The normal button's frame takes the set's dark shade at the middle of its left edge.
        const QPoint bord = fenetre.Annuler->geometry().topLeft() + QPoint(0, 13);
        // 13 is half the button's height of 26, away from the rounded corners.
        EXPECT_EQ(capture.pixel(bord), Pixel(jeu.CouleurFoncee)) << nom;
        // Its rounded corner lets the window show through; the two buttons of the group touch.
        EXPECT_EQ(fenetre.Valider->geometry().right() + 1, fenetre.Annuler->x()) << nom;
        // The corner pixel is outside the button's mask and keeps the window's white.
        EXPECT_EQ(capture.pixel(fenetre.Annuler->geometry().topLeft()), qRgb(255, 255, 255)) << nom;
        // The list view's selected row takes the set's first medium shade.
        const QRect selection = fenetre.Liste->visualItemRect(fenetre.Liste->topLevelItem(1));
        // The point is 3 pixels from the right edge, clear of the short text, and at mid-height of
        // the row. It is computed in the viewport's coordinates, so it has to be mapped to the
        // window's, which are those of the capture.
        const QPoint dansLaSelection =
            fenetre.Liste->viewport()->mapTo(&fenetre, QPoint(fenetre.Liste->viewport()->width() - 3, selection.center().y()));
        EXPECT_EQ(capture.pixel(dansLaSelection), Pixel(jeu.CouleurMoyen1)) << nom;
        // The first capture is kept and the later ones must differ from it. This catches a set
        // that is not applied even while the references are being rewritten.
        if (olive.isNull())
            olive = capture;
        else
            EXPECT_NE(capture, olive) << nom;
    }
}

} // namespace
} // namespace orv
