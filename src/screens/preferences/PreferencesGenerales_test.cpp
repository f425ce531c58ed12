// The general display, print and planning preference pages over settings in memory: the week
// numbering stored only when it changes and handed to the week editors when the page goes, the
// confirmation box shown inverted, the print alert that disables its limit and keeps it, and the
// registration that shows a page only when its context holds what it needs.

#include "screens/preferences/FicheParametrePreferencesGeneralesAffichage.h"
#include "screens/preferences/FicheParametrePreferencesGeneralesImpression.h"
#include "screens/preferences/FicheReductionListe.h"
#include "screens/preferences/FichesPreferencesGenerales.h"
#include "screens/preferences/FichesPreferencesPlannings.h"
#include "screens/preferences/MondeReductionListe.h"
#include "screens/preferences/ParametresPreferencesGenerales.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinSpinEdit.h"
#include "controls/testing/ClicsEssai.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "screens/planning/config/FicheChoixAffichageCoursOrdre.h"
#include "screens/planning/config/FicheParametresGrilleJours.h"
#include "screens/planning/config/ParametresAffichagePlanningEssai.h"
#include "screens/planning/grille/InfoAfficheePlanning.h"
#include "users/visibilite/PreferencesVisibilite.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace orv {
namespace {

// Settings kept in memory that count the calls to each setter, not the changes of value: a page
// that writes a value already stored is caught by the counter, which the value alone would not
// show.
struct TParametresGenerauxEssai final : IParametresPreferencesGenerales
{
    // Both start true, so a page opened over a fresh record shows the calendar numbering kept and
    // the "no more confirmations" box unchecked.
    bool Calendaires = true;
    bool Confirmer = true;
    int EcrituresSemaines = 0;
    int EcrituresConfirmer = 0;

    bool AfficherSemainesCalendaires() const override { return Calendaires; }
    void SetAfficherSemainesCalendaires(bool A) override
    {
        ++EcrituresSemaines;
        Calendaires = A;
    }
    bool ConfirmerMessages() const override { return Confirmer; }
    void SetConfirmerMessages(bool A) override
    {
        ++EcrituresConfirmer;
        Confirmer = A;
    }
};

// A reduction world with no record: the frame is made and applies the switch when it goes.
struct TMondeReductionVide final : IMondeReductionListe
{
    // Counts the calls to AppliquerFiltrageDonnees, the only member here that leaves a trace; the
    // other members answer empty or false and ignore what they are given.
    int FiltragesAppliques = 0;
    bool FiltrageDonneesActif() const override { return false; }
    void SetFiltrageDonneesActif(bool) override {}
    std::vector<TypePreferenceVisibilite> Preferences() const override { return {}; }
    std::optional<QString> NomGroupe(uint32_t) const override { return std::nullopt; }
    bool GroupeConsultation(uint32_t) const override { return false; }
    std::optional<QString> LoginUtilisateur(uint32_t) const override { return std::nullopt; }
    bool VisibilitePersonnalisee(TypeGenreAdministre, uint32_t) const override { return false; }
    bool InverserInteret(TypeGenreAdministre, uint32_t) override { return false; }
    void AppliquerVisibiliteDonnees(TypeGenreAdministre, uint32_t, bool) override {}
    void AppliquerFiltrageDonnees() override { ++FiltragesAppliques; }
};

// The page on show at the size of the preferences dialog's pages, as a user meets it.
void MontrerPageGenerale(QWidget& APage)
{
    // The size is set before the page is shown, and the pending events are then processed so that
    // the simulated clicks meet widgets already shown and laid out.
    APage.resize(800, 600);
    APage.show();
    QApplication::processEvents();
}

class PreferencesGenerales : public ::testing::Test
{
protected:
    // Fills every entry of the context the pages need except Reduction, which the one test about
    // the reduction frame sets itself. The context points at members of the fixture; pages are
    // locals of the test bodies, so they are destroyed while those members still exist.
    PreferencesGenerales()
    {
        Contexte.Parametres = Parametres;
        // Each call is appended rather than overwriting a flag, so a test can check both how many
        // times the numbering was handed over and with which value.
        Contexte.AppliquerSemainesCalendaires = [this](bool A) { SemainesDonnees.push_back(A); };
        Contexte.OptionsImpression = &Options;
        Contexte.Affichage = Affichage;
        Contexte.InfosAffichees = &Infos;
        Contexte.AnnulerSaisieEnCours = [this] { ++SaisiesAnnulees; };
        // Filled after its address went into the context, which works because the context holds a
        // pointer and the pages are made later.
        Infos.RemplirParDefaut();
    }

    std::shared_ptr<TParametresGenerauxEssai> Parametres = std::make_shared<TParametresGenerauxEssai>();
    std::shared_ptr<test::TParametresAffichagePlanningEssai> Affichage =
        std::make_shared<test::TParametresAffichagePlanningEssai>();
    TXiInfoAfficheePlanning Infos;
    TOptionsImpressionCommunOV Options;
    TContextePreferencesGenerales Contexte;
    std::vector<bool> SemainesDonnees;
    int SaisiesAnnulees = 0;
};

TEST_F(PreferencesGenerales, NumerotationDesSemainesStockeeSeulementQuandElleChange)
{
    {
        // The inner scope destroys the page before the last check, since the numbering is handed
        // over only at that point.
        TFicheParametrePreferencesGeneralesAffichage page(nullptr, Contexte);
        MontrerPageGenerale(page);
        EXPECT_TRUE(page.ButtonConserver->Checked());
        EXPECT_FALSE(page.ButtonRenumeroter->Checked());
        // The checked button clicked again: nothing is stored.
        test::CliquerCase(*page.ButtonConserver);
        EXPECT_EQ(Parametres->EcrituresSemaines, 0);
        test::CliquerCase(*page.ButtonRenumeroter);
        // One write for the real change; the second click on the same button below must leave the
        // counter at 1.
        EXPECT_EQ(Parametres->EcrituresSemaines, 1);
        EXPECT_FALSE(Parametres->Calendaires);
        test::CliquerCase(*page.ButtonRenumeroter);
        EXPECT_EQ(Parametres->EcrituresSemaines, 1);
        // The setting is already stored, yet the week editors have received nothing while the page
        // is open.
        EXPECT_TRUE(SemainesDonnees.empty());
    }
    // The week editors take the numbering when the page goes.
    EXPECT_EQ(SemainesDonnees, std::vector<bool>{false});
}

TEST_F(PreferencesGenerales, SemainesRenumeroteesALOuverture)
{
    // Set before the page is made, because the page takes its initial state from the settings as
    // it opens.
    Parametres->Calendaires = false;
    TFicheParametrePreferencesGeneralesAffichage page(nullptr, Contexte);
    MontrerPageGenerale(page);
    EXPECT_FALSE(page.ButtonConserver->Checked());
    EXPECT_TRUE(page.ButtonRenumeroter->Checked());
    test::CliquerCase(*page.ButtonConserver);
    EXPECT_TRUE(Parametres->Calendaires);
}

TEST_F(PreferencesGenerales, LaCaseDesConfirmationsEstLeurContraire)
{
    TFicheParametrePreferencesGeneralesAffichage page(nullptr, Contexte);
    MontrerPageGenerale(page);
    // Confirmations on (the default): the box "no more confirmations" is unchecked.
    EXPECT_FALSE(page.CBOzmMessage->Checked());
    // The box is the negation of the setting: checking it stores false, unchecking it stores true,
    // hence two writes in all.
    test::CliquerCase(*page.CBOzmMessage);
    EXPECT_TRUE(page.CBOzmMessage->Checked());
    EXPECT_FALSE(Parametres->Confirmer);
    test::CliquerCase(*page.CBOzmMessage);
    EXPECT_TRUE(Parametres->Confirmer);
    EXPECT_EQ(Parametres->EcrituresConfirmer, 2);

    // Changed directly in the record, so the write counter is not involved; a second page has to
    // be opened to see the inverted value read at construction, even without being shown.
    Parametres->Confirmer = false;
    TFicheParametrePreferencesGeneralesAffichage autre(nullptr, Contexte);
    EXPECT_TRUE(autre.CBOzmMessage->Checked());
}

TEST_F(PreferencesGenerales, CadreDeReductionSeulementAvecSonMonde)
{
    {
        TFicheParametrePreferencesGeneralesAffichage page(nullptr, Contexte);
        EXPECT_EQ(page.ReductionListe, nullptr);
    }
    // Declared outside the inner scope so that it outlives the page, whose frame still calls it
    // while being destroyed.
    TMondeReductionVide monde;
    Contexte.Reduction = &monde;
    {
        TFicheParametrePreferencesGeneralesAffichage page(nullptr, Contexte);
        ASSERT_NE(page.ReductionListe, nullptr);
        EXPECT_TRUE(page.PanelReductionListe->isAncestorOf(page.ReductionListe));
        // Making the frame must not apply the filtering; only its destruction does, which moves
        // the counter from 0 to 1.
        EXPECT_EQ(monde.FiltragesAppliques, 0);
    }
    // The frame went with the page and applied the filtering switch.
    EXPECT_EQ(monde.FiltragesAppliques, 1);
}

TEST_F(PreferencesGenerales, AlerteDImpressionEtSaLimite)
{
    TFicheParametrePreferencesGeneralesImpression page(nullptr, Contexte);
    MontrerPageGenerale(page);
    // No alert by default: the limit shows 100 and cannot be changed.
    EXPECT_FALSE(page.CheckBoxAlerte->Checked());
    EXPECT_EQ(page.EditLimite->Value(), 100);
    EXPECT_FALSE(page.EditLimite->isEnabled());
    test::CliquerCase(*page.CheckBoxAlerte);
    EXPECT_TRUE(Options.DeclencherAlerteImpression);
    EXPECT_TRUE(page.EditLimite->isEnabled());
    // Clicks into the field first so that the typed digits replace the 100 shown instead of
    // joining it; asserted, as the typing below would prove nothing without it.
    ASSERT_TRUE(test::CliquerPourRetaper(*page.EditLimite, *page.EditLimite));
    test::TaperLesTouches(*page.EditLimite, QStringLiteral("250"));
    EXPECT_EQ(Options.LimiteAlerteImpression, 250);
    // Unchecked: the limit is disabled and keeps its value.
    test::CliquerCase(*page.CheckBoxAlerte);
    EXPECT_FALSE(Options.DeclencherAlerteImpression);
    EXPECT_FALSE(page.EditLimite->isEnabled());
    // Both the field and the stored option are checked, so neither is reset to 100 when the alert
    // is switched off.
    EXPECT_EQ(page.EditLimite->Value(), 250);
    EXPECT_EQ(Options.LimiteAlerteImpression, 250);
}

TEST_F(PreferencesGenerales, LimiteDansSesBornes)
{
    // The alert is on from the start so that the limit is enabled without a click, and 12 differs
    // from the default 100 to show that the stored value is read.
    Options.DeclencherAlerteImpression = true;
    Options.LimiteAlerteImpression = 12;
    TFicheParametrePreferencesGeneralesImpression page(nullptr, Contexte);
    EXPECT_TRUE(page.CheckBoxAlerte->Checked());
    EXPECT_TRUE(page.EditLimite->isEnabled());
    EXPECT_EQ(page.EditLimite->Value(), 12);
    const TBornesAlerteImpression bornes;
    // Pairs of value set and value expected in the options: 0 is raised to the minimum, 5000 is
    // lowered to the maximum and 999 passes unchanged. The expected ends come from the bounds
    // structure, so the test follows them if they change.
    for (const auto& [saisie, attendue] : {std::pair{0, bornes.Minimum}, std::pair{5000, bornes.Maximum}, std::pair{999, 999}}) {
        page.EditLimite->SetValue(saisie);
        EXPECT_EQ(Options.LimiteAlerteImpression, attendue) << saisie;
    }
}

TEST_F(PreferencesGenerales, LesPagesDesPlanningsAccueillentLeursCadres)
{
    // The pages are never shown: their inner frames have to exist as soon as the constructor
    // returns.
    TFicheParametresGrilleDisposition disposition(nullptr, Contexte);
    ASSERT_NE(disposition.ChoixAffichageGrilleJours, nullptr);
    // A frame that exists but sits outside its panel would pass the null check alone, so its place
    // in the widget tree is checked too.
    EXPECT_TRUE(disposition.PanelConfiguration->isAncestorOf(disposition.ChoixAffichageGrilleJours));
    EXPECT_EQ(disposition.PanelConfiguration->objectName(), QStringLiteral("PanelConfigurationPlanningGrille"));
    TFicheParametresPlanningsContenuCours contenu(nullptr, Contexte);
    ASSERT_NE(contenu.ChoixAffichagePlannings, nullptr);
    EXPECT_TRUE(contenu.PanelConfiguration->isAncestorOf(contenu.ChoixAffichagePlannings));
    // An in-place input left open ends cancelled as each page opens.
    EXPECT_EQ(SaisiesAnnulees, 2);
}

TEST_F(PreferencesGenerales, EnregistrementSelonLeContexte)
{
    TRegistreClassesCadres registre;
    TContextePreferencesGenerales* fourni = nullptr;
    // The supplier captures the pointer by reference, so changing fourni later changes what the
    // registry's next creation sees, without registering again.
    EnregistrerFichesPreferencesGenerales(registre, [&fourni] { return fourni; });
    const char* classes[] = {TFicheParametrePreferencesGeneralesAffichage::NomClasse,
                             TFicheParametrePreferencesGeneralesImpression::NomClasse,
                             TFicheParametresGrilleDisposition::NomClasse,
                             TFicheParametresPlanningsContenuCours::NomClasse};
    // The page itself rather than the registry's placeholder.
    auto vraie = [&registre](const char* AClasse) {
        // The owner lasts only for this call, so the answer leaves as a bool and no widget pointer
        // escapes.
        QWidget proprietaire;
        QWidget* w = registre.Creer(QString::fromLatin1(AClasse), &proprietaire);
        // The cast comes first: it gives null for a null or foreign widget, and the && then keeps
        // objectName from being called on it. The name shows that the page is the one asked for,
        // not merely some preference page.
        return dynamic_cast<TImplFrameAffichagePreference*>(w) != nullptr && w->objectName() == QLatin1String(AClasse);
    };
    // No base: every page is the placeholder.
    for (const char* classe : classes)
        EXPECT_FALSE(vraie(classe)) << classe;
    fourni = &Contexte;
    for (const char* classe : classes)
        EXPECT_TRUE(vraie(classe)) << classe;
    // A context without the print options or the block lines shows those pages as placeholders.
    TContextePreferencesGenerales partiel = Contexte;
    // Altered on a copy, so Contexte stays complete for the last step. Each missing pointer must
    // affect its own page only: of the four pages, two remain real and two become placeholders.
    partiel.OptionsImpression = nullptr;
    partiel.InfosAffichees = nullptr;
    fourni = &partiel;
    EXPECT_TRUE(vraie(TFicheParametrePreferencesGeneralesAffichage::NomClasse));
    EXPECT_FALSE(vraie(TFicheParametrePreferencesGeneralesImpression::NomClasse));
    EXPECT_TRUE(vraie(TFicheParametresGrilleDisposition::NomClasse));
    EXPECT_FALSE(vraie(TFicheParametresPlanningsContenuCours::NomClasse));
    RetirerFichesPreferencesGenerales(registre);
    // The complete context is put back before the last loop, so the placeholders can come only
    // from the removal and not from a missing entry.
    fourni = &Contexte;
    for (const char* classe : classes)
        EXPECT_FALSE(vraie(classe)) << classe;
}

} // namespace
} // namespace orv
