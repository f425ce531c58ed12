// The placement preferences page driven through its real boxes, button and criteria list over
// settings in memory: the lock boxes and the sets they write, each switch written at once, a
// value typed in place stored (its opposite for the gaps), the defaults put back, a refused
// write shown back, and the calculation window's variant without the manual group.

#include "screens/planning/preferences/FichePreferencePlacement.h"

#include "controls/listes/OzMStringList.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/preferences/testing/PreferencesEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

namespace orv {
namespace {

using GP = TypeGenrePonderationCalculateur;
using test::TParametresPlacementEssai;

class PreferencePlacement : public ::testing::Test
{
protected:
    PreferencePlacement() { RemettreSaisie(); }
    ~PreferencePlacement() override { RemettreSaisie(); }
    static void RemettreSaisie()
    {
        DefinirControleDynamiqueSaisie(nullptr);
        DefinirSaisieDynamiqueEnCours(nullptr);
        IndicateursSaisieDynamique() = 0;
    }

    template <class T = TFichePreferencePlacement>
    Possede<T> Page()
    {
        TContextePreferencePlacement c;
        c.Parametres = Parametres;
        c.SurFractionnerCoursFixes = [this] { ++CompteursActualises; };
        auto page = FairePossede<T>(nullptr, c);
        page->resize(620, 580);
        // On show, so that its boxes and buttons take the test's clicks.
        page->show();
        return page;
    }

    std::shared_ptr<TParametresPlacementEssai> Parametres = std::make_shared<TParametresPlacementEssai>();
    int CompteursActualises = 0;
};

TEST_F(PreferencePlacement, ToutAutoriserDecocheRetireLaMonoselectionEtRemetImpose)
{
    // Everything allowed for locked courses, in single selection only.
    Parametres->Mono = {};
    Parametres->Multi = {TypeEtatCours::Impose};
    auto page = Page();
    ASSERT_TRUE(page->CheckVerrouillageSouple()->isChecked());
    ASSERT_TRUE(page->CheckVerrouillageSoupleMono()->isChecked());
    ASSERT_TRUE(page->CheckVerrouillageSoupleMono()->isEnabled());

    test::CliquerCase(*page->CheckVerrouillageSouple());
    EXPECT_FALSE(page->CheckVerrouillageSoupleMono()->isChecked());
    EXPECT_FALSE(page->CheckVerrouillageSoupleMono()->isEnabled());
    EXPECT_TRUE(Parametres->Mono.Contient(TypeEtatCours::Impose));
    EXPECT_TRUE(Parametres->Multi.Contient(TypeEtatCours::Impose));

    // Checked again: Impose leaves both sets, the single-selection box may be used again.
    test::CliquerCase(*page->CheckVerrouillageSouple());
    EXPECT_TRUE(page->CheckVerrouillageSoupleMono()->isEnabled());
    EXPECT_FALSE(Parametres->Mono.Contient(TypeEtatCours::Impose));
    EXPECT_FALSE(Parametres->Multi.Contient(TypeEtatCours::Impose));
    // Single selection only: multiple selection keeps the lock.
    test::CliquerCase(*page->CheckVerrouillageSoupleMono());
    EXPECT_EQ(Parametres->Multi, (TypeEnsembleEtatCours{TypeEtatCours::Impose}));
    EXPECT_TRUE(Parametres->Mono.EstVide());
}

TEST_F(PreferencePlacement, EtatDesCasesAuChargement)
{
    struct Cas
    {
        const char* Nom;
        TypeEnsembleEtatCours Mono, Multi;
        bool Souple, SoupleMono, MonoActive;
    };
    const Cas cas[] = {
        {"verrou partout", {TypeEtatCours::Impose}, {TypeEtatCours::Impose}, false, false, false},
        {"tout autorise", {}, {}, true, false, true},
        {"en monoselection", {}, {TypeEtatCours::Impose}, true, true, true},
        {"multi plus large", {}, {TypeEtatCours::Impose, TypeEtatCours::Pose}, true, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Parametres->Mono = c.Mono;
        Parametres->Multi = c.Multi;
        auto page = Page();
        EXPECT_EQ(page->CheckVerrouillageSouple()->isChecked(), c.Souple);
        EXPECT_EQ(page->CheckVerrouillageSoupleMono()->isChecked(), c.SoupleMono);
        EXPECT_EQ(page->CheckVerrouillageSoupleMono()->isEnabled(), c.MonoActive);
    }
}

TEST_F(PreferencePlacement, ChaqueCaseEcritSonParametreAussitot)
{
    struct Cas
    {
        const char* Nom;
        std::function<QCheckBox*(TFichePreferencePlacement&)> Case;
        std::function<bool(const TParametresPlacementEssai&)> Lire;
    };
    const Cas cas[] = {
        {"verrouiller les cours places a la main", [](auto& p) { return p.CheckEtatPosition(); },
         [](const auto& s) { return s.Etat == TypeEtatCours::Impose; }},
        {"arret au premier echec", [](auto& p) { return p.CBArretSur1Echec(); }, [](const auto& s) { return s.Arret; }},
        {"cours fixes", [](auto& p) { return p.CBFractionnerFixes(); }, [](const auto& s) { return s.Fractionner; }},
        {"resoluteur", [](auto& p) { return p.CBPlacementAutoAvecResoluteur(); },
         [](const auto& s) { return s.Resoluteur; }},
        {"jours feries", [](auto& p) { return p.CheckBoxAutoriserCalculateur(); }, [](const auto& s) { return s.Ferie; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        *Parametres = TParametresPlacementEssai();
        auto page = Page();
        QCheckBox* boite = c.Case(*page);
        ASSERT_FALSE(boite->isChecked());
        test::CliquerCase(*boite);
        EXPECT_TRUE(c.Lire(*Parametres));
        test::CliquerCase(*boite);
        EXPECT_FALSE(c.Lire(*Parametres));
    }
    // In the preferences window the fixed-courses box has no counters to refresh.
    EXPECT_EQ(CompteursActualises, 0);
}

TEST_F(PreferencePlacement, UneEcritureRefuseeRemontreLaValeurStockee)
{
    auto page = Page();
    Parametres->Refuser = true;
    test::CliquerCase(*page->CBArretSur1Echec());
    EXPECT_FALSE(page->CBArretSur1Echec()->isChecked());
    // Everything is allowed for locked courses: unchecking is refused, the box stays checked.
    ASSERT_TRUE(page->CheckVerrouillageSouple()->isChecked());
    test::CliquerCase(*page->CheckVerrouillageSouple());
    EXPECT_TRUE(page->CheckVerrouillageSouple()->isChecked());
    EXPECT_TRUE(page->CheckVerrouillageSoupleMono()->isEnabled());
    EXPECT_TRUE(page->CheckVerrouillageSoupleMono()->isChecked());
    EXPECT_FALSE(page->EcrireValeurSaisie(1, 20));
    EXPECT_EQ(page->ValeurAffichee(1), 10);
    EXPECT_FALSE(Parametres->Arret);
}

TEST_F(PreferencePlacement, ValeursAfficheesEtSaisiesParLigne)
{
    auto page = Page();
    ASSERT_EQ(page->GrilleCriteres()->RowCount(), NombreCriteresPlacement);
    struct Cas
    {
        int Ligne;
        GP Genre;
        int32_t AfficheeParDefaut;
        const char* Plage;
    };
    // The gaps are shown as their opposite; the ranges are labels only.
    const Cas cas[] = {
        {0, GP::Regroupement, 30, "[0 > 1000]"},     {1, GP::TrouProf, 10, "[0 > 1000]"},
        {2, GP::TrouClasse, 10, "[0 >  500]"},       {3, GP::JourneeLibre, 50, "[0 >  100]"},
        {4, GP::DemiHeureStupide, 0, "[0 > 1000]"},  {5, GP::VoeuRessource, 15, "[0 >  500]"},
        {6, GP::VoeuCours, 50, "[0 >  100]"},        {7, GP::RegroupementMatiere, -10, "[0 > 1000]"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Ligne);
        EXPECT_EQ(page->ValeurAffichee(c.Ligne), c.AfficheeParDefaut);
        EXPECT_EQ(page->TitrePlageColonneCritere().value(c.Ligne), QString::fromLatin1(c.Plage));
        ASSERT_TRUE(page->EcrireValeurSaisie(c.Ligne, 2000));
        const bool oppose = c.Genre == GP::TrouProf || c.Genre == GP::TrouClasse;
        EXPECT_EQ(Parametres->Ponderations[c.Genre], oppose ? -2000 : 2000);
        EXPECT_EQ(page->ValeurAffichee(c.Ligne), 2000);
    }
    // The aesthetic weighting is never shown, so never written.
    EXPECT_EQ(Parametres->Ponderations[GP::Esthetique], 10);

    test::CliquerBouton(*page->ButtonDefaut());
    EXPECT_EQ(Parametres->Ponderations, PonderationsCalculateurParDefaut());
    const TypePonderationsCalculateur d = PonderationsCalculateurParDefaut();
    EXPECT_EQ(d.FValeurs, (std::array<int32_t, NombrePonderationsCalculateur>{10, 30, -10, -10, 50, 0, 15, 50, -10}));
}

// Answers the in-place editors as they open, one entry each: a text is typed then validated
// by Return, an empty entry cancels with Escape. Gives up after five seconds.
class TReponsesEditeurs
{
public:
    explicit TReponsesEditeurs(QStringList AReponses) : FReponses(std::move(AReponses))
    {
        FMinuterie.setInterval(5);
        QObject::connect(&FMinuterie, &QTimer::timeout, [this] { Repondre(); });
        FMinuterie.start();
        FGarde.setSingleShot(true);
        QObject::connect(&FGarde, &QTimer::timeout, [this] {
            ADD_FAILURE() << "editeur attendu, reste " << FReponses.size();
            FReponses.clear();
            IndicateursSaisieDynamique() |= SaisieAnnulee;
        });
        FGarde.start(5000);
    }
    int Editeurs() const { return FEditeurs; }

private:
    void Repondre()
    {
        auto* editeur = dynamic_cast<QWidget*>(ControleDynamiqueSaisie());
        if (FOccupe || FReponses.isEmpty() || !editeur || !editeur->isVisible() || editeur == FDernier)
            return;
        FOccupe = true;
        FDernier = editeur;
        ++FEditeurs;
        const QString reponse = FReponses.takeFirst();
        if (reponse.isEmpty())
            QTest::keyClick(editeur, Qt::Key_Escape);
        else {
            if (auto* ligne = dynamic_cast<QLineEdit*>(editeur))
                ligne->selectAll();
            QTest::keyClicks(editeur, reponse);
            QTest::keyClick(editeur, Qt::Key_Return);
        }
        FOccupe = false;
    }

    QStringList FReponses;
    QTimer FMinuterie, FGarde;
    QPointer<QWidget> FDernier;
    int FEditeurs = 0;
    bool FOccupe = false;
};

TEST_F(PreferencePlacement, VingtSaisiSurLesTrousDesEnseignantsStockeMoinsVingt)
{
    auto page = Page();
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    // Row 1 is "SupBouclPenaliserTrousProfesseur"; Return goes on to the next row, whose input is
    // cancelled.
    TReponsesEditeurs reponses({QStringLiteral("20"), QString()});
    TOzMStringList* liste = page->GrilleCriteres()->Liste();
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, liste->CellRect(1, 1).center());
    EXPECT_EQ(reponses.Editeurs(), 2);
    EXPECT_EQ(Parametres->Ponderations[GP::TrouProf], -20);
    EXPECT_EQ(page->ValeurAffichee(1), 20);
    EXPECT_EQ(Parametres->Ponderations[GP::TrouClasse], -10);
}

TEST_F(PreferencePlacement, VarianteAutoSansGroupeManuel)
{
    auto normale = Page();
    auto page = Page<TFichePreferencePlacementAuto>();
    EXPECT_TRUE(normale->AvecPlacementManuel());
    EXPECT_FALSE(page->AvecPlacementManuel());
    EXPECT_FALSE(page->GroupBoxPlacementManuel()->isVisibleTo(page.get()));
    // The automatic group takes the manual group's place, the criteria follow 10 pixels below.
    EXPECT_EQ(page->GroupBoxPlacementAuto()->y(), normale->GroupBoxPlacementManuel()->y());
    EXPECT_EQ(page->GroupBoxCritere()->y(),
              page->GroupBoxPlacementAuto()->y() + page->GroupBoxPlacementAuto()->height() + 10);
    EXPECT_LT(page->GroupBoxCritere()->y(), normale->GroupBoxCritere()->y());

    // The fixed-courses box changes the setting the counters read, and refreshes them at once.
    test::CliquerCase(*page->CBFractionnerFixes());
    EXPECT_TRUE(Parametres->Fractionner);
    EXPECT_EQ(CompteursActualises, 1);
    // A refused write refreshes nothing.
    Parametres->Refuser = true;
    test::CliquerCase(*page->CBFractionnerFixes());
    EXPECT_TRUE(page->CBFractionnerFixes()->isChecked());
    EXPECT_EQ(CompteursActualises, 1);
}

TEST_F(PreferencePlacement, SansParametresLaPageEstInactive)
{
    TContextePreferencePlacement c;
    TFichePreferencePlacement page(nullptr, c);
    EXPECT_FALSE(page.isEnabled());
    EXPECT_FALSE(page.EcrireValeurSaisie(0, 5));
    // Sent in code: the page is disabled, no user reaches the button; it must still do nothing.
    page.ButtonDefaut()->click();
}

} // namespace
} // namespace orv
