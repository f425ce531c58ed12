// The page of the gaps between courses driven through its real boxes, lists, radio buttons and
// bars over a noting lunch-break service: one call a change, breaks switched off from the last,
// no list offering another active break's place, a collision moving a break, the course lists'
// pause column following the first break, a refused call putting the page back with its
// reason, and a user who only reads.

#include "screens/planning/preferences/FicheParametresListeIntercours.h"

#include "controls/grillesimple/SXCustomGrille.h"
#include "controls/testing/ClicsEssai.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/preferences/FichesPreferences.h"
#include "screens/planning/parametres/testing/BarreGlisseeEssai.h"
#include "screens/planning/preferences/testing/PreferencesEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QMouseEvent>
#include <QRadioButton>

#include <memory>
#include <vector>

namespace orv {
namespace {

using test::TMondeIntercoursEssai;

QList<int> PlacesOffertes(const QComboBox* ACombo)
{
    QList<int> places;
    for (int i = 0; i < ACombo->count(); ++i)
        places << TFicheParametresListeIntercours::PlaceDuLibelle(ACombo, i);
    return places;
}

// A break's place picked in its drop-down list, as the user does.
void Choisir(QComboBox* ACombo, int APlace)
{
    const int entree = TFicheParametresListeIntercours::EntreeDeLaPlace(ACombo, uint32_t(APlace));
    ASSERT_GE(entree, 0);
    test::ChoisirDansLaListe(*ACombo, entree);
}

// The spacing lists hold durations, chosen by their entry.
void ChoisirEntree(QComboBox* ACombo, int AEntree)
{
    test::ChoisirDansLaListe(*ACombo, AEntree);
}

class Intercours : public ::testing::Test
{
protected:
    Possede<TFicheParametresListeIntercours> Page()
    {
        TContexteFicheIntercours c{&Monde, [this](bool AVisible) { Colonne.push_back(AVisible); }};
        auto page = FairePossede<TFicheParametresListeIntercours>(nullptr, c);
        page->resize(760, 540);
        // On show, so that its lists drop down under the test's clicks.
        page->show();
        return page;
    }
    void ActiverPause(int APause, uint32_t APlace)
    {
        Monde.Bloc.FPauseActive[APause - 1] = true;
        Monde.Bloc.FPausePlace[APause - 1] = uint8_t(APlace);
    }
    QStringList& Appels() { return Monde.Intercours->Appels; }

    TMondeIntercoursEssai Monde;
    std::vector<bool> Colonne;
};

TEST_F(Intercours, ChargementDesPausesEtDesListes)
{
    ActiverPause(1, 4);
    ActiverPause(2, 8);
    Monde.Bloc.FEspacementMinimumClasse = 1;
    Monde.Bloc.FEspacementMinimumProfesseur = 2;
    Monde.Bloc.FRegroupementAutourDP = true;
    auto page = Page();
    EXPECT_TRUE(Appels().isEmpty());
    EXPECT_TRUE(page->BtnPause(1)->isChecked());
    EXPECT_TRUE(page->BtnPause(2)->isChecked());
    EXPECT_FALSE(page->BtnPause(3)->isChecked());
    // A break is switched on only after the one before it.
    EXPECT_TRUE(page->BtnPause(3)->isEnabled());
    EXPECT_FALSE(page->BtnPause(4)->isEnabled());
    EXPECT_TRUE(page->BarrePause(1)->isVisibleTo(page.get()));
    EXPECT_FALSE(page->BarrePause(3)->isVisibleTo(page.get()));
    EXPECT_EQ(page->LigneDeBarre(page->BarrePause(1)), 4u);
    EXPECT_EQ(page->LigneDeBarre(page->BarrePause(2)), 8u);
    // Places 0 to the end of the day, less the other active break's.
    EXPECT_EQ(page->ComboBoxPause(1)->count(), 20);
    EXPECT_FALSE(PlacesOffertes(page->ComboBoxPause(1)).contains(8));
    EXPECT_FALSE(PlacesOffertes(page->ComboBoxPause(2)).contains(4));
    EXPECT_TRUE(PlacesOffertes(page->ComboBoxPause(1)).contains(20));
    EXPECT_EQ(TFicheParametresListeIntercours::PlaceDuLibelle(page->ComboBoxPause(1),
                                                              page->ComboBoxPause(1)->currentIndex()), 4);
    // The spacings: no spacing up to one hour (2 places).
    EXPECT_EQ(page->ComboBoxEspacementMinimumClasse()->count(), 3);
    EXPECT_EQ(page->ComboBoxEspacementMinimumClasse()->currentIndex(), 1);
    EXPECT_EQ(page->ComboBoxEspacementMinimumProfesseur()->currentIndex(), 2);
    EXPECT_TRUE(page->RadioButtonAutourDemiJournee()->isChecked());
    EXPECT_EQ(page->GrillePause()->RowCount(), 20);
}

TEST_F(Intercours, LesPausesSArretentDepuisLaDerniere)
{
    ActiverPause(1, 4);
    ActiverPause(2, 8);
    auto page = Page();
    test::CliquerCase(*page->BtnPause(1));
    EXPECT_TRUE(page->BtnPause(1)->isChecked());
    EXPECT_TRUE(Monde.Bloc.FPauseActive[0]);
    EXPECT_TRUE(Appels().isEmpty());
    EXPECT_TRUE(Colonne.empty());

    test::CliquerCase(*page->BtnPause(2));
    EXPECT_EQ(Appels(), QStringList{"PauseActive 2 0"});
    EXPECT_FALSE(page->BtnPause(3)->isEnabled());
    EXPECT_FALSE(page->ComboBoxPause(2)->isVisibleTo(page.get()));
    // Break 1 now offers the place break 2 left.
    EXPECT_TRUE(PlacesOffertes(page->ComboBoxPause(1)).contains(8));
}

TEST_F(Intercours, LaPremierePauseSuitLaColonneDesListesDeCours)
{
    auto page = Page();
    test::CliquerCase(*page->BtnPause(1));
    // Switched on without a place: the first free place.
    EXPECT_EQ(Appels(), (QStringList{"PauseActive 1 1", "PausePlace 1 0"}));
    EXPECT_EQ(Colonne, std::vector<bool>{true});
    EXPECT_TRUE(page->BtnPause(2)->isEnabled());
    EXPECT_TRUE(page->BarrePause(1)->isVisibleTo(page.get()));
    Appels().clear();
    test::CliquerCase(*page->BtnPause(1));
    EXPECT_EQ(Appels(), QStringList{"PauseActive 1 0"});
    EXPECT_EQ(Colonne, (std::vector<bool>{true, false}));
    // The other breaks leave the column alone.
    test::CliquerCase(*page->BtnPause(1));
    test::CliquerCase(*page->BtnPause(2));
    EXPECT_EQ(Colonne.size(), 3u);
}

TEST_F(Intercours, UneCollisionDeplaceLaPauseSurLaPremierePlaceLibre)
{
    ActiverPause(1, 0);
    ActiverPause(2, 0);
    auto page = Page();
    // Break 1 stands where break 2 is: it goes to the first place break 2 leaves free.
    EXPECT_EQ(Appels(), QStringList{"PausePlace 1 1"});
    EXPECT_EQ(Monde.Bloc.GetPausePlace(1), 1);
    EXPECT_FALSE(PlacesOffertes(page->ComboBoxPause(1)).contains(0));
    EXPECT_FALSE(PlacesOffertes(page->ComboBoxPause(2)).contains(1));
}

TEST_F(Intercours, ChaqueChangementEstUnSeulAppel)
{
    ActiverPause(1, 4);
    ActiverPause(2, 8);
    auto page = Page();
    struct Cas
    {
        const char* Nom;
        std::function<void(TFicheParametresListeIntercours&)> Action;
        QString Appel;
    };
    const Cas cas[] = {
        {"place par la liste", [](auto& p) { Choisir(p.ComboBoxPause(1), 6); }, "PausePlace 1 6"},
        {"espacement des diplomes", [](auto& p) { ChoisirEntree(p.ComboBoxEspacementMinimumClasse(), 2); },
         "EspacementMinimumClasse 2"},
        {"espacement des enseignants", [](auto& p) { ChoisirEntree(p.ComboBoxEspacementMinimumProfesseur(), 1); },
         "EspacementMinimumProfesseur 1"},
        {"regroupement autour de la demi-journee", [](auto& p) { test::CliquerCase(*p.RadioButtonAutourDemiJournee()); },
         "RegroupementAutourDP 1"},
        {"au plus tot", [](auto& p) { test::CliquerCase(*p.RadioButtonAuPlusTotJournee()); }, "RegroupementAutourDP 0"},
        {"troisieme pause", [](auto& p) { test::CliquerCase(*p.BtnPause(3)); }, "PauseActive 3 1"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Appels().clear();
        c.Action(*page);
        ASSERT_FALSE(Appels().isEmpty());
        EXPECT_EQ(Appels().first(), c.Appel);
        if (c.Appel.startsWith(QStringLiteral("PauseActive")))
            EXPECT_EQ(Appels().size(), 2); // and its first free place
        else
            EXPECT_EQ(Appels().size(), 1);
    }
    EXPECT_EQ(Monde.Bloc.GetPausePlace(1), 6);
    EXPECT_EQ(page->LigneDeBarre(page->BarrePause(1)), 6u);
    EXPECT_TRUE(Monde.Messages.isEmpty());
    // Choosing the stored value again calls nothing.
    Appels().clear();
    ChoisirEntree(page->ComboBoxEspacementMinimumClasse(), 2);
    EXPECT_TRUE(Appels().isEmpty());
}

TEST_F(Intercours, UnRefusRemetLaValeurDeLaBaseEtDitPourquoi)
{
    ActiverPause(1, 4);
    Monde.Bloc.FEspacementMinimumClasse = 1;
    auto page = Page();
    Monde.Intercours->Refuser = {QStringLiteral("PauseActive"), QStringLiteral("PausePlace"),
                                 QStringLiteral("EspacementMinimumClasse"), QStringLiteral("RegroupementAutourDP")};
    test::CliquerCase(*page->BtnPause(2));
    EXPECT_FALSE(page->BtnPause(2)->isChecked());
    EXPECT_FALSE(page->ComboBoxPause(2)->isVisibleTo(page.get()));

    Choisir(page->ComboBoxPause(1), 6);
    EXPECT_EQ(TFicheParametresListeIntercours::PlaceDuLibelle(page->ComboBoxPause(1),
                                                              page->ComboBoxPause(1)->currentIndex()), 4);
    EXPECT_EQ(page->LigneDeBarre(page->BarrePause(1)), 4u);

    ChoisirEntree(page->ComboBoxEspacementMinimumClasse(), 2);
    EXPECT_EQ(page->ComboBoxEspacementMinimumClasse()->currentIndex(), 1);

    test::CliquerCase(*page->RadioButtonAutourDemiJournee());
    EXPECT_TRUE(page->RadioButtonAuPlusTotJournee()->isChecked());

    test::CliquerCase(*page->BtnPause(1));
    EXPECT_TRUE(page->BtnPause(1)->isChecked());
    EXPECT_TRUE(Colonne.empty());
    // One call each, and each refusal told with its reason.
    EXPECT_EQ(Appels(), (QStringList{"PauseActive 2 1", "PausePlace 1 6", "EspacementMinimumClasse 2",
                                     "RegroupementAutourDP 1", "PauseActive 1 0"}));
    EXPECT_EQ(Monde.Messages, QStringList(5, QStringLiteral("Refusé par le serveur")));
}

TEST_F(Intercours, UnRefusDeDeplacementDeCollisionNeBouclePas)
{
    ActiverPause(1, 3);
    ActiverPause(2, 3);
    Monde.Intercours->Refuser = {QStringLiteral("PausePlace")};
    auto page = Page();
    EXPECT_EQ(Appels(), QStringList{"PausePlace 1 0"});
    EXPECT_EQ(Monde.Messages.size(), 1);
}

TEST_F(Intercours, UnUtilisateurQuiNAdministrePasLeProfilNeFaitQueLire)
{
    ActiverPause(1, 4);
    ActiverPause(2, 4);
    Monde.Bloc.FEspacementMinimumClasse = 2;
    Monde.Administrateur = false;
    auto page = Page();
    // The values show, nothing is written, not even a collision's move.
    EXPECT_TRUE(page->BtnPause(1)->isChecked());
    EXPECT_EQ(page->ComboBoxEspacementMinimumClasse()->currentIndex(), 2);
    for (int n = 1; n <= TFicheParametresListeIntercours::NombrePauses; ++n) {
        EXPECT_FALSE(page->BtnPause(n)->isEnabled()) << n;
        EXPECT_FALSE(page->ComboBoxPause(n)->isEnabled()) << n;
    }
    EXPECT_FALSE(page->ComboBoxEspacementMinimumClasse()->isEnabled());
    EXPECT_FALSE(page->ComboBoxEspacementMinimumProfesseur()->isEnabled());
    EXPECT_FALSE(page->RadioButtonAutourDemiJournee()->isEnabled());
    EXPECT_FALSE(page->GrillePause()->isEnabled());
    // Even a signal that reaches a handler changes nothing (sent in code: no user can reach the
    // disabled box).
    page->ComboBoxEspacementMinimumClasse()->setCurrentIndex(0);
    emit page->ComboBoxEspacementMinimumClasse()->activated(0);
    emit page->BtnPause(1)->clicked(false);
    EXPECT_TRUE(Appels().isEmpty());
}

TEST_F(Intercours, GlisserUneBarreDeplaceLaPause)
{
    ActiverPause(1, 4);
    ActiverPause(2, 8);
    auto page = Page();
    page->show();
    QWidget* barre = page->BarrePause(1);
    const auto glisser = [&](int ALigne) { test::GlisserBarre(barre, page->YDeLigne(uint32_t(ALigne))); };
    glisser(10);
    EXPECT_EQ(Appels(), QStringList{"PausePlace 1 10"});
    EXPECT_EQ(page->LigneDeBarre(barre), 10u);
    // Onto break 2's place: refused without a call, the bar goes back.
    Appels().clear();
    glisser(8);
    EXPECT_TRUE(Appels().isEmpty());
    EXPECT_EQ(page->LigneDeBarre(barre), 10u);
}

TEST_F(Intercours, EnregistreeSousSonNom)
{
    TRegistreClassesCadres registre;
    TContexteFichesPreferences c;
    c.Intercours = {&Monde, {}};
    EnregistrerFichesPreferences(registre, c);
    EXPECT_TRUE(registre.EstEnregistree(QStringLiteral("TFicheParametresListeIntercours")));
    EXPECT_TRUE(registre.EstEnregistree(QStringLiteral("TFichePreferencePlacement")));
    Possede<QWidget> hote = FairePossede<QWidget>();
    EXPECT_NE(dynamic_cast<TFicheParametresListeIntercours*>(
                  registre.Creer(QStringLiteral("TFicheParametresListeIntercours"), hote.get())),
              nullptr);
    RetirerFichesPreferences(registre);
    EXPECT_FALSE(registre.EstEnregistree(QStringLiteral("TFicheParametresListeIntercours")));
}

} // namespace
} // namespace orv
