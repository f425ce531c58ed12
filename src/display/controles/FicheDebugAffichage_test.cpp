// The display debug window over a main window that hands it its resizes, as the program's main
// window does, on the tests' 1280 x 1024 screen.

#include "display/controles/FicheDebugAffichage.h"

#include "controls/formes/SXPanelArrondi.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <memory>

namespace orv {
namespace {

// A main window that tells the debug window of each of its resizes.
class TFenetrePrincipaleDebugEssai : public QWidget
{
protected:
    void resizeEvent(QResizeEvent* AEvent) override
    {
        QWidget::resizeEvent(AEvent);
        SignalerRetaillageFichePrincipale(*this);
    }
};

class FicheDebugAffichageEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The main window fills the screen, frame included.
        Fenetre = FairePossede<TFenetrePrincipaleDebugEssai>();
        Fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Fenetre.get()));
        const QSize cadre = Fenetre->frameGeometry().size() - Fenetre->size();
        Fenetre->resize(QSize(1280, 1024) - cadre);
        QApplication::processEvents();
    }
    // The debug windows belong to the main window and go with it.
    void TearDown() override
    {
        Fenetre.reset();
        EXPECT_EQ(FicheDebugAffichage(), nullptr);
    }

    Possede<TFenetrePrincipaleDebugEssai> Fenetre;
};

TEST_F(FicheDebugAffichageEssai, TailleDeLaFenetrePuisBouton1024)
{
    TFicheDebugAffichage* fiche = AfficherFicheDebugAffichage(Fenetre.get());
    EXPECT_EQ(FicheDebugAffichage(), fiche);
    EXPECT_EQ(fiche->windowTitle(), QStringLiteral("FicheDebugAffichage"));
    EXPECT_EQ(fiche->size(), QSize(252, 107));
    EXPECT_FALSE(fiche->LabelEtatServeur().isVisible());
    EXPECT_EQ(fiche->LabelDeconnexionAuto().text(), QStringLiteral("Déconnexion auto"));
    EXPECT_EQ(fiche->Btn1024().Caption(), QStringLiteral("1024 * 768"));
    EXPECT_EQ(fiche->LabelResolution().text(), QStringLiteral("1280 * 1024"));

    QTest::mouseClick(&fiche->Btn1024(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(TFicheDebugAffichage::TailleFenetre(*Fenetre), QSize(1024, 768));
    EXPECT_EQ(fiche->LabelResolution().text(), QStringLiteral("1024 * 768"));
}

TEST_F(FicheDebugAffichageEssai, SeuleLaDerniereFenetreSuitMemeMasquee)
{
    TFicheDebugAffichage* premiere = AfficherFicheDebugAffichage(Fenetre.get());
    TFicheDebugAffichage* seconde = AfficherFicheDebugAffichage(Fenetre.get());
    EXPECT_NE(premiere, seconde);
    EXPECT_EQ(FicheDebugAffichage(), seconde);
    seconde->close();
    EXPECT_EQ(FicheDebugAffichage(), seconde); // closing only hides it

    const QSize cadre = Fenetre->frameGeometry().size() - Fenetre->size();
    Fenetre->resize(QSize(1100, 800) - cadre);
    QApplication::processEvents();
    EXPECT_EQ(seconde->LabelResolution().text(), QStringLiteral("1100 * 800"));
    EXPECT_EQ(premiere->LabelResolution().text(), QStringLiteral("1280 * 1024"));

    // Once freed, the last window no longer follows, and nothing else does.
    Possede<TFicheDebugAffichage>(seconde).reset();
    EXPECT_EQ(FicheDebugAffichage(), nullptr);
}

TEST(FicheDebugAffichage, SansFenetrePrincipale)
{
    TFicheDebugAffichage fiche(nullptr);
    EXPECT_EQ(fiche.LabelResolution().text(), QStringLiteral("1024 * 768"));
    fiche.Btn1024Click(); // nothing to resize
    EXPECT_EQ(FicheDebugAffichage(), nullptr);
}

} // namespace
} // namespace orv
