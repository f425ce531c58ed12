// The modal settings form shown offscreen over a real settings engine: the page composed in its
// client zone once shown, the engine given back when hidden, the test buttons and their rules.

#include "display/parametres/MondeArbresParametres.h"
#include "display/parametres/FenetreModaleAffichageParametre.h"
#include "display/parametres/GroupesParametres.h"
#include "display/parametres/MenuSarvex.h"
#include "display/parametres/OptionsCommunProduits.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/testing/ClicsEssai.h"
#include "display/barres/SXControleOngletsEtAffichages.h"
#include "display/composition/CompositionAffichageParametre.h"
#include "display/moteur/MoteurAffichageParametre.h"
#include "platform/rtl/Possede.h"
#include "platform/system/MagasinReglages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

namespace orv {
namespace {

// Gives the settings groups fixed answers, so the tree does not depend on a real profile: the
// current profile is an administrator and the other three answers are no.
class TMondeFormeFactice : public IMondeArbresParametres
{
public:
    bool ModulesEtCursusActives() const override { return false; }
    bool GestionParEleves() const override { return false; }
    bool AdministrateurDuProfilCourant() const override { return true; }
    bool FicheSelectionVisible() const override { return false; }
};

// Composition is deferred, and an event handled in one pass may queue another, so a single pass
// could return before the page is in place.
void Traiter()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The engine belongs to the fixture and each form is made by Creer, so several forms in one test
// take turns on the same engine.
class FicheModaleParametre : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes the test framework skip the test body, so no test writes
        // settings without a valid temporary folder.
        ASSERT_TRUE(FDossier.isValid());
        // Both settings roots go into the temporary folder, so a test neither reads nor changes
        // the settings of the machine it runs on.
        TMagasinReglages::DefinirRacines(FDossier.filePath("machine"), FDossier.filePath("utilisateur"));
        OptionsCommunProduits() = {};
        DefinirSaisieDynamiqueEnCours({});
        FMoteur = CreerPartage<TMoteurAffichageParametre>(FairePossede<TGroupesParametres>(FContexte),
                                                          FairePossede<TCompositionAffichageParametre>());
        FTests.FicheExiste = [this] { return FFicheTestsOuverte; };
        FTests.Lancer = [this](IMoteurAffichage* AMoteur) {
            FFicheTestsOuverte = true;
            FMoteurTeste = AMoteur;
        };
        // Only counts the call and leaves FFicheTestsOuverte true, which the end of the button
        // test relies on.
        FTests.Stopper = [this] { ++FArrets; };
    }
    // The roots and the common options outlive the fixture, so they are reset here before the
    // temporary folder is deleted.
    void TearDown() override
    {
        TMagasinReglages::DefinirRacines({}, {});
        OptionsCommunProduits() = {};
    }

    // The form copies FTests, but the copied functions still point at this fixture, so a form must
    // not outlive the test that made it.
    Possede<TFicheModaleAffichageParametre> Creer()
    {
        auto fiche = Possede<TFicheModaleAffichageParametre>(
            CreerFicheModaleAffichageParametre<TFicheModaleAffichageParametre>(nullptr, FTests));
        fiche->SetMoteurAffichage(FMoteur.get());
        return fiche;
    }
    // Call it before Creer, since a form reads the menu while it is being created. A failed
    // assertion leaves only this function; the calling test goes on.
    static void ActiverMenuDeveloppeur()
    {
        ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Machine, TMenuSarvex::CleUsageInterne(),
                                             TMenuSarvex::NomValeurMenuSarvex(), TMenuSarvex::ValeurActivation()));
    }

    QTemporaryDir FDossier;
    // Declared before FMoteur, so it is destroyed after the engine whose groups were built with
    // it.
    TMondeFormeFactice FContexte;
    IPtr<TMoteurAffichageParametre> FMoteur;
    TAccesTestsAffichage FTests;
    bool FFicheTestsOuverte = false;
    IMoteurAffichage* FMoteurTeste = nullptr;
    int FArrets = 0;
};

// Follows one engine through two windows: shown, switched to another page, given back, then taken
// up by a second window while the first still exists.
TEST_F(FicheModaleParametre, MontreeLaPageCouranteCacheeRendLeMoteur)
{
    auto fiche = Creer();
    EXPECT_EQ(fiche->Caption(), "Paramètres");
    EXPECT_EQ(fiche->BtnFermer1()->Caption(), "Fermer");
    fiche->show();
    Traiter();
    ASSERT_NE(FMoteur->GetCompositionAffichage()->ObjetAffichage(), nullptr);
    // No initial page was set, so this is the engine's own choice. The address reads work group,
    // tab, page.
    EXPECT_EQ(FMoteur->DonnerAdresseAffichageCourant(), "ETA.IDENTITE.AFFICHAGESEUL");
    EXPECT_TRUE(FMoteur->GetAffichageDoitEtreRaffrechis());
    EXPECT_TRUE(fiche->PanelZoneClient()->isAncestorOf(FMoteur->GetCompositionAffichage()->PanelZoneClientDyn()));
    // The page sits 8 pixels in from the sides and the bottom of the display panel.
    const QRect zone = fiche->PanelZoneClient()->geometry();
    EXPECT_EQ(zone.left(), 8);
    EXPECT_EQ(zone.top(), 0);
    EXPECT_EQ(zone.width(), fiche->PanelAffichage()->width() - 16);
    EXPECT_EQ(zone.height(), fiche->PanelAffichage()->height() - 8);

    // A switch by the menu's address, then the display is composed on a later turn.
    EXPECT_TRUE(fiche->PermuterSur("AUT", "TYPE"));
    Traiter();
    EXPECT_EQ(FMoteur->DonnerAdresseAffichageCourant(), "AUT.TYPE.AFFICHAGESEUL");

    // Qt delivers the hide event inside this call, so the checks below need no pass of the event
    // loop.
    fiche->hide();
    EXPECT_EQ(FMoteur->GetCompositionAffichage()->ObjetAffichage(), nullptr);
    EXPECT_EQ(FMoteur->ControleGroupesDeTravail(), nullptr);
    EXPECT_EQ(FMoteur->ControleOngletsEtAffichages(), nullptr);
    EXPECT_FALSE(FMoteur->GetAffichageDoitEtreRaffrechis());

    // Another window takes the same engine and shows its page where it left off.
    auto seconde = Creer();
    seconde->show();
    Traiter();
    EXPECT_EQ(FMoteur->ControleGroupesDeTravail(), seconde->ControleGroupesDeTravail());
    EXPECT_EQ(FMoteur->DonnerAdresseAffichageCourant(), "AUT.TYPE.AFFICHAGESEUL");
    // The address alone would not tell which window holds the page; the parent chain shows it was
    // built in the second one.
    EXPECT_TRUE(seconde->PanelZoneClient()->isAncestorOf(FMoteur->GetCompositionAffichage()->PanelZoneClientDyn()));
    seconde->hide();
}

TEST_F(FicheModaleParametre, OuverteSurUnePageDonnee)
{
    // Only the work group and the tab are given; the page part is filled in by the time the
    // address is read back. It is set before the form shows, because showing is what picks the
    // page.
    FMoteur->SetAffichageInitial("AUT.MODELECOURS");
    auto fiche = Creer();
    fiche->show();
    Traiter();
    EXPECT_EQ(FMoteur->DonnerAdresseAffichageCourant(), "AUT.MODELECOURS.AFFICHAGESEUL");
    fiche->hide();
}

// Visibility is tested with isHidden because the first forms are never shown: isVisible would be
// false for their buttons whatever the rule says.
TEST_F(FicheModaleParametre, BoutonsDeTestSelonLeMenuDeveloppeur)
{
    {
        auto fiche = Creer();
        EXPECT_TRUE(fiche->BtnLancerTest()->isHidden());
        EXPECT_TRUE(fiche->BtnStopperTest()->isHidden());
    }
    // The form above is already destroyed; a new one is needed for the written value to count.
    ActiverMenuDeveloppeur();
    auto fiche = Creer();
    EXPECT_FALSE(fiche->BtnLancerTest()->isHidden());
    EXPECT_TRUE(fiche->BtnLancerTest()->isEnabled());
    EXPECT_FALSE(fiche->BtnStopperTest()->isEnabled());

    fiche->show();
    Traiter();
    test::CliquerBouton(*fiche->BtnLancerTest());
    EXPECT_TRUE(FFicheTestsOuverte);
    // The cast gives the same interface pointer type as the one received, so the comparison is
    // about the object and not the class it is seen through.
    EXPECT_EQ(FMoteurTeste, static_cast<IMoteurAffichage*>(FMoteur.get()));
    EXPECT_FALSE(fiche->BtnLancerTest()->isEnabled());
    EXPECT_TRUE(fiche->BtnStopperTest()->isEnabled());
    test::CliquerBouton(*fiche->BtnStopperTest());
    EXPECT_EQ(FArrets, 1);
    fiche->hide();

    // While a tests window is open, a new settings window cannot start another.
    auto autre = Creer();
    EXPECT_FALSE(autre->BtnLancerTest()->isEnabled());
}

} // namespace
} // namespace orv
