// Both establishment pages shown by the real settings window: registered under their class
// names, the window composes them when its engine switches to their address.

#include "screens/planning/parametres/FicheParametreEtablissementPauseDejeuner.h"
#include "screens/planning/parametres/FicheParametreEtablissementSites.h"

#include "controls/listes/SaisieDynamique.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/composition/CompositionAffichageParametre.h"
#include "display/moteur/MoteurAffichageParametre.h"
#include "display/parametres/FenetreModaleAffichageParametre.h"
#include "display/parametres/GroupesParametres.h"
#include "display/parametres/OptionsCommunProduits.h"
#include "platform/rtl/Possede.h"
#include "platform/system/MagasinReglages.h"
#include "screens/planning/parametres/testing/ParametresEtablissementEssai.h"
#include "screens/testing/MondeArbresParametresEssai.h"
#include "screens/testing/ReglagesIsolesEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTableWidget>

#include <memory>

namespace orv {
namespace {

// The pages carry no meta-object of their own: they are found by their C++ type.
template <class T>
T* TrouverPage(QWidget& AFenetre)
{
    // Walks all the descendants and answers the first match, or null when the window holds no page
    // of that type; a second page of the same type would go unnoticed.
    for (QWidget* w : AFenetre.findChildren<QWidget*>())
        if (auto* page = dynamic_cast<T*>(w))
            return page;
    return nullptr;
}

// Handling an event may post others, so several passes let that follow-up work run before the test
// looks at the window.
void TraiterEvenements()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The pages go into the registry shared by the whole process, so what SetUp changes there has to
// be undone by TearDown for the tests that follow.
class FenetreParametresEtablissement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes first so that the rest of the setup works on isolated settings. When it fails, the
        // test body is skipped but TearDown still runs.
        ASSERT_TRUE(Reglages.Isoler());
        DefinirSaisieDynamiqueEnCours({});
        Env.Catalogue.Ajouter(QStringLiteral("Nord"), true);
        TFicheParametreEtablissementPauseDejeuner::Enregistrer(TRegistreClassesCadres::Programme(), Env);
        TFicheParametreEtablissementSites::Enregistrer(TRegistreClassesCadres::Programme(), Env);
        Moteur = CreerPartage<TMoteurAffichageParametre>(FairePossede<TGroupesParametres>(Contexte),
                                                         FairePossede<TCompositionAffichageParametre>());
    }
    void TearDown() override
    {
        // The registry outlives this fixture, whereas Env, handed over at registration, is
        // destroyed with it; an entry left behind would outlast the world it was registered with.
        TRegistreClassesCadres::Programme().Retirer(QString::fromLatin1(TFicheParametreEtablissementPauseDejeuner::NomClasse));
        TRegistreClassesCadres::Programme().Retirer(QString::fromLatin1(TFicheParametreEtablissementSites::NomClasse));
        // Settings roots and product options are global too, and go back to their default values
        // here.
        TMagasinReglages::DefinirRacines({}, {});
        OptionsCommunProduits() = {};
    }

    // Members are destroyed in reverse order, so Moteur goes before Contexte, on which its groups
    // were built. Keep Moteur declared after it.
    test::TReglagesIsolesEssai Reglages;
    test::TMondeArbresParametresEssai Contexte;
    test::TMondeParametresEtablissementEssai Env;
    IPtr<TMoteurAffichageParametre> Moteur;
    TAccesTestsAffichage Tests;
};

TEST_F(FenetreParametresEtablissement, LaFenetreMontreLesDeuxPages)
{
    Moteur->SetAffichageInitial("GEN.MIJOURNEE");
    auto fiche = Possede<TFicheModaleAffichageParametre>(
        CreerFicheModaleAffichageParametre<TFicheModaleAffichageParametre>(nullptr, Tests));
    // The window gets a plain pointer; the engine belongs to the fixture and so outlives this
    // local window.
    fiche->SetMoteurAffichage(Moteur.get());
    fiche->show();
    TraiterEvenements();
    // The engine was given a two-part address and reports a three-part one, ending in
    // AFFICHAGESEUL.
    EXPECT_EQ(Moteur->DonnerAdresseAffichageCourant(), "GEN.MIJOURNEE.AFFICHAGESEUL");
    auto* pause = TrouverPage<TFicheParametreEtablissementPauseDejeuner>(*fiche);
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->isVisible());

    EXPECT_TRUE(fiche->PermuterSur("GEN", "SITE"));
    TraiterEvenements();
    EXPECT_EQ(Moteur->DonnerAdresseAffichageCourant(), "GEN.SITE.AFFICHAGESEUL");
    auto* sites = TrouverPage<TFicheParametreEtablissementSites>(*fiche);
    ASSERT_NE(sites, nullptr);
    EXPECT_TRUE(sites->isVisible());
    // The expected count goes with the catalogue prepared by SetUp: change them together.
    EXPECT_EQ(sites->ListeSite()->rowCount(), 2);
    fiche->hide();
}

} // namespace
} // namespace orv
