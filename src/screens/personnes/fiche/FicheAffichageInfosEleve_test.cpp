// The student record screen offscreen over recording worlds: the message alone without a
// selection, the title of one and of three students, only the active tab's frame alive, a tab
// click that only ends an open in-place input, the parents frame made again on each return to
// its tab (and a message without a creator).

#include "screens/personnes/fiche/FicheAffichageInfosEleve.h"

#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "platform/rtl/Possede.h"
#include "screens/personnes/fiche/testing/MondeFicheEleveEssai.h"
#include "screens/personnes/identite/FicheAffichageInfosEleveIdent.h"
#include "screens/personnes/identite/testing/MondeIdentitePersonnesEssai.h"
#include "screens/personnes/scolarite/FicheAffichageInfosEleveScola.h"
#include "screens/personnes/scolarite/testing/MondeScolariteEleveEssai.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

// Holds a recording world of three students and a screen made on first use. A test that sets the
// selection before its first call to Fiche() gets a screen already built for it; a later change of
// selection needs Actualiser().
class FicheEleve : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (uint32_t n = 1; n <= 3; ++n) {
            TypeEleve e;
            e.Nom = QStringLiteral("NOM%1").arg(n);
            Monde.Identites.Eleves[n] = e;
            Monde.Scolarites.Scolarites[n] = {};
        }
    }
    // The local owner frees the screen as it leaves scope, while Monde still exists; the pointer
    // is null if no screen was made.
    void TearDown() override { Possede<QWidget> fin(FFiche); }
    TFicheAffichageInfosEleve& Fiche()
    {
        if (!FFiche) {
            FFiche = TImplFrameAffichage::Construire<TFicheAffichageInfosEleve>(nullptr, Monde);
            FFiche->resize(650, 500);
        }
        return *FFiche;
    }
    void CliquerOnglet(int AIndex)
    {
        // A real mouse click reaches the tab bar's event filter, which setCurrentIndex would
        // bypass.
        QTabBar* barre = Fiche().OngletInfosEleve->tabBar();
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(AIndex).center());
    }

    test::MondeFicheEleveEssai Monde;
    TFicheAffichageInfosEleve* FFiche = nullptr;
};

TEST_F(FicheEleve, SansSelectionSeulLeMessageSeVoit)
{
    // isVisible() is true only when the parents are shown as well, so the screen itself has to be
    // shown first.
    Fiche().show();
    EXPECT_TRUE(Fiche().LabelMessageAucuneSelection->isVisible());
    EXPECT_FALSE(Fiche().OngletInfosEleve->isVisible());
    EXPECT_FALSE(Fiche().PanelTitreEleveIdent->isVisible());
    Monde.Selectionner({2});
    Fiche().Actualiser();
    EXPECT_FALSE(Fiche().LabelMessageAucuneSelection->isVisible());
    EXPECT_TRUE(Fiche().OngletInfosEleve->isVisible());
}

TEST_F(FicheEleve, LeTitreNommeLEleveOuCompteLesEleves)
{
    Monde.Selectionner({2});
    // No Actualiser() is needed here: this first call builds the screen, which reads the selection
    // already set.
    EXPECT_EQ(Fiche().PanelTitreEleveIdent->Caption(), QStringLiteral("MARTIN Léa 2 - Identité"));
    Monde.Selectionner({1, 2, 3});
    Fiche().Actualiser();
    EXPECT_EQ(Fiche().PanelTitreEleveIdent->Caption(), QStringLiteral("3 étudiants sélectionnés - Identité"));
}

TEST_F(FicheEleve, SeulLeCadreDeLOngletActifExiste)
{
    Monde.Selectionner({1});
    Fiche().show();
    ASSERT_NE(Fiche().InfosEleveIdent(), nullptr);
    EXPECT_TRUE(Fiche().EstAffichageEleveActif());
    const struct
    {
        int Onglet;
        // The screen starts on tab 0 and the cases go 1, 2, 0, so each click really changes the
        // tab, and the identity frame is also checked on the way back.
        bool Identite, Scolarite, Parents;
    } cas[] = {{1, false, true, false}, {2, false, false, true}, {0, true, false, false}};
    for (const auto& c : cas) {
        CliquerOnglet(c.Onglet);
        EXPECT_EQ(Fiche().OngletInfosEleve->currentIndex(), c.Onglet);
        EXPECT_EQ(Fiche().InfosEleveIdent() != nullptr, c.Identite) << c.Onglet;
        EXPECT_EQ(Fiche().InfosEleveScola() != nullptr, c.Scolarite) << c.Onglet;
        EXPECT_EQ(Fiche().InfosEleveResp() != nullptr, c.Parents) << c.Onglet;
        EXPECT_EQ(Fiche().EstAffichageEleveActif(), c.Identite);
        EXPECT_EQ(Fiche().EstAffichageScolariteActif(), c.Scolarite);
        EXPECT_EQ(Fiche().EstAffichageResponsableActif(), c.Parents);
    }
}

TEST_F(FicheEleve, UnClicDOngletPendantUneSaisieNeFaitQueLaTerminer)
{
    Monde.Selectionner({1});
    Fiche().show();
    Monde.SaisieEnCours = true;
    // This click is used up by ending the input, so the tab and its frame stay; the same click
    // repeated below finds no input and changes the tab.
    CliquerOnglet(1);
    EXPECT_FALSE(Monde.SaisieEnCours);
    EXPECT_EQ(Fiche().OngletInfosEleve->currentIndex(), 0);
    EXPECT_NE(Fiche().InfosEleveIdent(), nullptr);
    CliquerOnglet(1);
    EXPECT_EQ(Fiche().OngletInfosEleve->currentIndex(), 1);
}

TEST_F(FicheEleve, RevenirAuxParentsRefaitLeurCadre)
{
    Monde.Selectionner({1});
    Fiche().show();
    CliquerOnglet(2);
    EXPECT_EQ(Monde.ParentsCrees, 1);
    // Making the frame refreshes it once; the Actualiser() below brings the count to 2 without
    // making another frame.
    EXPECT_EQ(Monde.ParentsActualises, 1);
    Fiche().Actualiser();
    EXPECT_EQ(Monde.ParentsActualises, 2);
    // Leaving the tab frees its frame, so coming back asks the world for a second one.
    CliquerOnglet(0);
    CliquerOnglet(2);
    EXPECT_EQ(Monde.ParentsCrees, 2);
    // Without a parents frame the tab shows a short message.
    Monde.AvecParents = false;
    // The parents tab has to be left first: clicking the tab already shown signals no change, and
    // the old frame would stay.
    CliquerOnglet(0);
    CliquerOnglet(2);
    EXPECT_EQ(Fiche().InfosEleveResp(), nullptr);
    EXPECT_NE(Fiche().PanelResponsablesEleve->findChild<QLabel*>(QStringLiteral("LabelSansParents")), nullptr);
    // With neither a parents frame nor its refresh, the update must still run through.
    Fiche().Actualiser();
}

TEST_F(FicheEleve, UnNouvelEcranCommenceSurLIdentite)
{
    Monde.Selectionner({1});
    Fiche().show();
    CliquerOnglet(1);
    // Destroys the screen and clears FFiche together, so the next Fiche() builds a new one over
    // the same world and TearDown frees only that one.
    Possede<QWidget>(std::exchange(FFiche, nullptr)).reset();
    // The old screen was left on the schooling tab, so identity here shows that the tab is not
    // carried over.
    EXPECT_TRUE(Fiche().EstAffichageEleveActif());
    EXPECT_EQ(Fiche().OngletInfosEleve->currentIndex(), 0);
}

} // namespace
} // namespace orv
