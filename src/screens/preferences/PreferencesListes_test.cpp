// The list preference pages and their field choosers over settings in memory: the rules that
// keep a name possible, what a promotion or student change keeps, a refused set left unstored,
// the bounds of the default counts, and the occupancy options that recompute the rates and
// refresh only what shows them.

#include "screens/preferences/FicheParametresListeClasses.h"
#include "screens/preferences/FicheParametresListeCours.h"
#include "screens/preferences/FicheParametresListeCursus.h"
#include "screens/preferences/FicheParametresListeEtudiants.h"
#include "screens/preferences/FicheParametresListeGroupes.h"
#include "screens/preferences/FicheParametresListeMatieres.h"
#include "screens/preferences/FicheParametresListeProfesseurs.h"
#include "screens/preferences/FicheParametresListeSalles.h"
#include "screens/preferences/FrameChoixChampsAffichageCodeNom.h"
#include "screens/preferences/FrameChoixChampsAffichageEtudiants.h"
#include "screens/preferences/FrameChoixChampsAffichageGroupes.h"
#include "screens/preferences/ParametresPreferencesListes.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/ClicsEssai.h"
#include "screens/planning/config/ParametresAffichagePlanningEssai.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

using P = TypeParametreAffichage;
using T = TypeParamChampTri;
using C = TypeCategorieRessource;
using G = TypeGenreAffichage;

// Keeps the settings in plain public fields behind the getters and setters of the interface, so a
// test can set a value before it builds a page and then read what a click stored.
struct TParametresListesEssai final : IParametresPreferencesListes
{
    int32_t Salles = 0;
    uint32_t Classes = 0;
    int32_t Apport = 0;
    // The tests lean on these starting values: Totale is true, so a first click on the partial
    // radio is a change, and NonPlaces is true, so one click on its box gives false.
    bool CodeFacultatif = false, Totale = true, Feries = false, NonPlaces = true, Fils = false;
    // With 6 the course page opens on the fraction radio; the decimal radio stores 10.
    uint8_t Format = 6;

    int32_t EffectifSallesParDefaut() const override { return Salles; }
    void SetEffectifSallesParDefaut(int32_t A) override { Salles = A; }
    uint32_t EffectifClasseParDefaut() const override { return Classes; }
    void SetEffectifClasseParDefaut(uint32_t A) override { Classes = A; }
    int32_t ApportParDefautProfesseur() const override { return Apport; }
    void SetApportParDefautProfesseur(int32_t A) override { Apport = A; }
    bool SaisieCodeMatiereFacultative() const override { return CodeFacultatif; }
    void SetSaisieCodeMatiereFacultative(bool A) override { CodeFacultatif = A; }
    bool OccupationTotale() const override { return Totale; }
    void SetOccupationTotale(bool A) override { Totale = A; }
    bool OccupationCompterJoursFeries() const override { return Feries; }
    void SetOccupationCompterJoursFeries(bool A) override { Feries = A; }
    bool OccupationCompterCoursNonPlaces() const override { return NonPlaces; }
    void SetOccupationCompterCoursNonPlaces(bool A) override { NonPlaces = A; }
    uint8_t FormatPonderations() const override { return Format; }
    void SetFormatPonderations(uint8_t A) override { Format = A; }
    bool AfficherTousLesFils() const override { return Fils; }
    void SetAfficherTousLesFils(bool A) override { Fils = A; }
};

// Each test gets a new context whose callbacks only count calls or answer from the members below.
// Pages and choosers are built as locals with Hote as their parent.
class PreferencesListesEssai : public ::testing::Test
{
protected:
    PreferencesListesEssai()
    {
        // The context shares these two objects with the fixture, so what a page writes through the
        // context is what the test reads afterwards.
        Contexte.Affichage = Affichage;
        Contexte.Parametres = Parametres;
        // The callbacks capture the fixture and read its members when called: a test may change
        // Onglet or Identifiant after a page is built, and the next click sees the new value.
        Contexte.RecalculerTauxOccupation = [this] { ++Recalculs; };
        Contexte.OngletListePrimaire = [this] { return Onglet; };
        Contexte.ReinitialiserListePrimaire = [this] { ++Reinitialisations; };
        Contexte.IdentifiantAffichage = [this] { return Identifiant; };
        Contexte.RafraichirAffichageCourant = [this] { ++Rafraichissements; };
        Contexte.RecalculerExtractionCours = [this] { ++Extractions; };
        Contexte.PreferenceSallesEnCours = [this](bool A) { SallesEnCours = A; };
    }
    // Writes straight into the preference tables, indexed by category and then by display kind,
    // without going through any rule of the choosers. The tests call it before they build a
    // chooser, so that the chooser opens on that set.
    void Stocker(C ACategorie, G AGenre, TypeParametresAffichage AChamps, TypeParamsChampTri ATri = {})
    {
        Affichage->Libelles.FPreferences[size_t(ACategorie)][size_t(AGenre)] = ParametresAffichageEnCardinal(AChamps);
        Affichage->Tri.FPreferences[size_t(ACategorie)][size_t(AGenre)] = ATri;
    }
    TypeParametresAffichage Stocke(C ACategorie, G AGenre) const
    {
        return Affichage->LireChampsLibelleAffichage(ACategorie, AGenre);
    }
    // The page that holds ACase brought up alone in the host, as the preferences dialog shows
    // one page at a time, then the box clicked on its indicator; it must be on show and enabled.
    void Cliquer(TSXCustomCBRB* ACase)
    {
        // The page must be on show before the test of isEnabled and the click, because both depend
        // on the state of its parents.
        MontrerLaPageDe(ACase);
        // A fatal assertion returns from this helper only: the click is not made, but the calling
        // test goes on with its next line.
        ASSERT_TRUE(ACase->isEnabled()) << ACase->objectName().toStdString() << ": the box is disabled";
        test::CliquerCase(*ACase);
    }
    // The same for a button, clicked in its middle.
    void CliquerBouton(QWidget* ABouton)
    {
        MontrerLaPageDe(ABouton);
        test::CliquerBouton(*ABouton);
    }
    void MontrerLaPageDe(QWidget* AControle)
    {
        // Only the direct child that contains the control stays visible. A test may have several
        // pages under the same host, and one left on show could cover the control to click.
        for (QObject* o : Hote.children())
            if (auto* page = qobject_cast<QWidget*>(o))
                page->setVisible(page->isAncestorOf(AControle));
        Hote.resize(800, 600);
        Hote.show();
        // Lets Qt handle the pending show and resize events, so the control has its real geometry
        // when the click position is worked out.
        QApplication::processEvents();
    }

    std::shared_ptr<test::TParametresAffichagePlanningEssai> Affichage =
        std::make_shared<test::TParametresAffichagePlanningEssai>();
    std::shared_ptr<TParametresListesEssai> Parametres = std::make_shared<TParametresListesEssai>();
    TContextePreferencesListes Contexte;
    QString Onglet, Identifiant;
    int Recalculs = 0, Reinitialisations = 0, Rafraichissements = 0, Extractions = 0;
    bool SallesEnCours = false;
    // Pages are locals of the test body, so they are destroyed before this host and leave its list
    // of children; the host then has nothing of theirs to delete.
    QWidget Hote;
};

// Each step starts from the state the last one left: {Nom} sorted by name, then {Code, Nom}, then
// the sort on the code, then {Code}. The name box refuses twice for two different reasons, first
// as the only box checked, then as the sorted field.
TEST_F(PreferencesListesEssai, CodeNomLaSeuleCaseEtLaCaseTrieeRestentCochees)
{
    Stocker(C::CR_Cursus, G::GA_Liste, {P::PAI_Nom}, {T::CT_Nom});
    TFrameChoixChampsAffichageCodeNom choix(&Hote, *Affichage, G::GA_Liste, C::CR_Cursus);
    EXPECT_FALSE(choix.CaseCode()->Checked());
    EXPECT_TRUE(choix.BtnTriNom()->Down());
    EXPECT_FALSE(choix.BtnTriCode()->isEnabled()) << "pas de tri sur un champ non affiché";
    Cliquer(choix.CaseNom());
    EXPECT_TRUE(choix.CaseNom()->Checked()) << "la seule case cochée reste cochée";
    EXPECT_EQ(Stocke(C::CR_Cursus, G::GA_Liste), (TypeParametresAffichage{P::PAI_Nom}));

    Cliquer(choix.CaseCode());
    EXPECT_EQ(Stocke(C::CR_Cursus, G::GA_Liste), (TypeParametresAffichage{P::PAI_Code, P::PAI_Nom}));
    Cliquer(choix.CaseNom());
    EXPECT_TRUE(choix.CaseNom()->Checked()) << "le champ trié reste coché";
    // The sort goes to the code: the name may then go.
    CliquerBouton(choix.BtnTriCode());
    EXPECT_TRUE(choix.BtnTriCode()->Down());
    EXPECT_EQ(Affichage->DonnerChampsTri(C::CR_Cursus, G::GA_Liste), (TypeParamsChampTri{T::CT_Code}));
    Cliquer(choix.CaseNom());
    EXPECT_EQ(Stocke(C::CR_Cursus, G::GA_Liste), (TypeParametresAffichage{P::PAI_Code}));
}

TEST_F(PreferencesListesEssai, CodeNomDesPromotionsGardeLeLibelleLong)
{
    // Promotions use their own fields, PAI_CodeDiplome and PAI_NomDiplome, in place of PAI_Code
    // and PAI_Nom. The long label is part of the stored set too, and a set rebuilt from the two
    // boxes alone would lose it.
    Stocker(C::CR_Diplomes, G::GA_Liste, {P::PAI_CodeDiplome, P::PAI_NomDiplome, P::PAI_LibelleLongDiplome}, {T::CT_Nom});
    TFrameChoixChampsAffichageCodeNom choix(&Hote, *Affichage, G::GA_Liste, C::CR_Diplomes);
    EXPECT_TRUE(choix.CaseCode()->Checked());
    Cliquer(choix.CaseCode());
    EXPECT_EQ(Stocke(C::CR_Diplomes, G::GA_Liste), (TypeParametresAffichage{P::PAI_NomDiplome, P::PAI_LibelleLongDiplome}));
}

TEST_F(PreferencesListesEssai, CodeNomSurLesGrillesSansBoutonsDeTri)
{
    TFrameChoixChampsAffichageCodeNom choix(&Hote, *Affichage, G::GA_Grille, C::CR_Modules);
    // The chooser has not been shown, so isVisible would be false for any button; isHidden is true
    // only for a widget that was hidden on purpose or never laid out for display.
    EXPECT_TRUE(choix.BtnTriCode()->isHidden());
    EXPECT_TRUE(choix.BtnTriNom()->isHidden());
    EXPECT_EQ(choix.CaseCode()->x(), 10);
}

TEST_F(PreferencesListesEssai, EtudiantsGardentLeNomEtLeChoixDuPrenom)
{
    Stocker(C::CR_Etudiants, G::GA_Liste, {P::PAI_Prenom, P::PAI_InitialeDuPrenom, P::PAI_Nom}, {T::CT_Nom});
    TFrameChoixChampsAffichageEtudiants choix(&Hote, *Affichage, G::GA_Liste);
    EXPECT_TRUE(choix.RadioInitialePrenom()->Checked());
    Cliquer(choix.CaseNom());
    EXPECT_TRUE(choix.CaseNom()->Checked()) << "le nom ne se décoche pas";
    EXPECT_TRUE(Stocke(C::CR_Etudiants, G::GA_Liste).Contient(P::PAI_Nom));

    // PAI_Prenom tells whether the first name is shown and PAI_InitialeDuPrenom how it is shown.
    // Unchecking the box takes out the first alone, so the choice of the initial is not lost.
    Cliquer(choix.CasePrenom());
    EXPECT_FALSE(choix.RadioInitialePrenom()->isEnabled());
    const TypeParametresAffichage sansPrenom = Stocke(C::CR_Etudiants, G::GA_Liste);
    EXPECT_FALSE(sansPrenom.Contient(P::PAI_Prenom));
    EXPECT_TRUE(sansPrenom.Contient(P::PAI_InitialeDuPrenom)) << "le choix de l'initiale reste stocké";
    EXPECT_TRUE(choix.BtnTriNom()->Down());
}

TEST_F(PreferencesListesEssai, GroupesChevronsEtFicheCours)
{
    Stocker(C::CR_Regroupements, G::GA_Liste, {P::PAI_Nom}, {T::CT_Nom});
    TFrameChoixChampsAffichageGroupes liste(&Hote, *Affichage, G::GA_Liste);
    // The stored flag is the negative one: a set without PAI_SansChevrons, such as {Nom}, means
    // with chevrons, and the other radio adds the flag.
    EXPECT_TRUE(liste.RadioAvecChevrons()->Checked());
    Cliquer(liste.RadioSansChevrons());
    EXPECT_TRUE(liste.RadioSansChevrons()->Checked());
    EXPECT_EQ(Stocke(C::CR_Regroupements, G::GA_Liste), (TypeParametresAffichage{P::PAI_Nom, P::PAI_SansChevrons}));
    TFrameChoixChampsAffichageGroupes fiche(&Hote, *Affichage, G::GA_FicheCours);
    EXPECT_TRUE(fiche.RadioSansChevrons()->isHidden());
}

TEST_F(PreferencesListesEssai, EnsembleRefuseNonStocke)
{
    Stocker(C::CR_Cursus, G::GA_Liste, {P::PAI_Nom}, {T::CT_Nom});
    TFrameChoixChampsAffichageCodeNom choix(&Hote, *Affichage, G::GA_Liste, C::CR_Cursus);
    // Raised only once the chooser is built, so the chooser has loaded {Nom} and the refusal falls
    // on the click alone.
    Affichage->Refuser = true;
    Cliquer(choix.CaseCode());
    EXPECT_EQ(Stocke(C::CR_Cursus, G::GA_Liste), (TypeParametresAffichage{P::PAI_Nom}));
    EXPECT_FALSE(choix.CaseCode()->Checked()) << "les cases reviennent à ce qui est stocké";
}

TEST_F(PreferencesListesEssai, EffectifsParDefautBornes)
{
    TFicheParametresListeSalles salles(&Hote, Contexte);
    TFicheParametresListeClasses classes(&Hote, Contexte);
    // Already true with no click: the flag is set while the pages are being built.
    EXPECT_TRUE(SallesEnCours);
    // Both ends are accepted, 0 and 9999, and the first value beyond each end is refused.
    const struct
    {
        int32_t Valeur;
        bool Accepte;
    } cas[] = {{0, true}, {9999, true}, {10000, false}, {-1, false}};
    for (const auto& c : cas) {
        // Reset to 12 before each case, so that a refusal can be told from a value left by the
        // case before: 10000 must leave 12, not the 9999 just accepted.
        Parametres->Salles = 12;
        Parametres->Classes = 12;
        EXPECT_EQ(salles.ValiderEffectif(c.Valeur), c.Accepte) << c.Valeur;
        EXPECT_EQ(classes.ValiderEffectif(c.Valeur), c.Accepte) << c.Valeur;
        EXPECT_EQ(Parametres->Salles, c.Accepte ? c.Valeur : 12);
        EXPECT_EQ(Parametres->Classes, uint32_t(c.Accepte ? c.Valeur : 12));
    }
    // The field itself holds 12 again, reset for the two refused cases. The caption still reads
    // 9999 because it follows the last accepted entry and not a direct write to the settings.
    EXPECT_EQ(salles.PanelSaisieEffectifSalle->Caption(), QStringLiteral("9999")) << "the last value stored";
    // The in-place input is asked within the bounds.
    Contexte.SaisirEntier = [](QWidget*, int32_t AMin, int32_t AMax, int32_t& AValeur) {
        EXPECT_EQ(AMin, 0);
        EXPECT_EQ(AMax, 9999);
        AValeur = 35;
        return true;
    };
    // Built after SaisirEntier is set, so this page has an input to call. The callback hands back
    // 35 through its reference, and its true result stands for an entry that was confirmed.
    TFicheParametresListeSalles salles2(&Hote, Contexte);
    CliquerBouton(salles2.PanelSaisieEffectifSalle);
    EXPECT_EQ(Parametres->Salles, 35);
}

// Onglet and Identifiant are left unset, so no list and no display is there to refresh. The two
// changes give two recalculations and nothing else.
TEST_F(PreferencesListesEssai, OccupationSansListeStockeEtRecalculeSeulement)
{
    TFicheParametresListeSalles page(&Hote, Contexte);
    Cliquer(page.RadioBtnOccupationPartielle);
    EXPECT_FALSE(Parametres->Totale);
    Cliquer(page.CheckBoxOccupationJoursFeries);
    EXPECT_TRUE(Parametres->Feries);
    EXPECT_EQ(Recalculs, 2);
    EXPECT_EQ(Reinitialisations, 0);
    EXPECT_EQ(Rafraichissements, 0);
}

TEST_F(PreferencesListesEssai, OccupationRafraichitCeQuiLaMontre)
{
    TFicheParametresListeSalles salles(&Hote, Contexte);
    // The tab is not the one of this page: the rates are recalculated, Recalculs goes to 1, and
    // the list on show is left alone.
    Onglet = QStringLiteral("CLASSES");
    Cliquer(salles.RadioBtnOccupationPartielle);
    EXPECT_EQ(Reinitialisations, 0) << "une autre liste que celle de la page";
    Onglet = QStringLiteral("SALLES");
    Cliquer(salles.RadioBtnOccupationTotale);
    EXPECT_EQ(Reinitialisations, 1);
    // This radio is already checked, so the click changes nothing and Recalculs stays at the 2
    // reached by the two real changes.
    Cliquer(salles.RadioBtnOccupationTotale);
    EXPECT_EQ(Recalculs, 2) << "sans changement, rien";
    // The tab goes back to another list while the display becomes the occupancy one. The box
    // behaves unlike the radios: it resets the list whatever the tab, from 1 to 2, and the display
    // is refreshed once.
    Identifiant = QStringLiteral("OCCUPATION");
    Onglet = QStringLiteral("CLASSES");
    Cliquer(salles.CheckBoxOccupationCoursNonPlaces);
    EXPECT_FALSE(Parametres->NonPlaces);
    EXPECT_EQ(Reinitialisations, 2) << "les cases réinitialisent toute liste primaire";
    EXPECT_EQ(Rafraichissements, 1);
    TFicheParametresListeGroupes groupes(&Hote, Contexte);
    // The groups page does not create this box, so its pointer must be tested before use.
    EXPECT_EQ(groupes.CheckBoxOccupationCoursNonPlaces, nullptr);
}

TEST_F(PreferencesListesEssai, PagesEtLeursReglages)
{
    {
        TFicheParametresListeMatieres page(&Hote, Contexte);
        EXPECT_EQ(page.Choix().size(), 3u);
        Cliquer(page.CheckBoxCodeMatFacultatif);
        EXPECT_TRUE(Parametres->CodeFacultatif);
    }
    // The page is a temporary that lives until the end of the statement, long enough for its
    // choosers to be counted.
    EXPECT_EQ(TFicheParametresListeCursus(&Hote, Contexte).Choix().size(), 2u);
    EXPECT_EQ(TFicheParametresListeEtudiants(&Hote, Contexte).Choix().size(), 1u);
    EXPECT_EQ(TFicheParametresListeClasses(&Hote, Contexte).Choix().size(), 6u);
    {
        TFicheParametresListeCours page(&Hote, Contexte);
        EXPECT_TRUE(page.RadioButtonAffichagePonderationFraction->Checked());
        Cliquer(page.RadioButtonAffichagePonderationDecimal);
        EXPECT_EQ(Parametres->Format, uint8_t(10));
        // The counters run on through the whole test, so 1 also shows that the subjects page above
        // asked for no refresh.
        EXPECT_EQ(Rafraichissements, 1);
        Cliquer(page.CheckBoxAfficherTousLesFils);
        EXPECT_TRUE(Parametres->Fils);
        EXPECT_EQ(Extractions, 1);
    }
    {
        // The setting is in hundredths of an hour while the entry is in minutes: 150 reads as
        // 1h30, and 120 minutes are stored as 200. It is set before the page is built, since the
        // caption is read with no click.
        Parametres->Apport = 150;
        TFicheParametresListeProfesseurs page(&Hote, Contexte);
        EXPECT_EQ(page.PanelSaisieQuotiteProf->Caption(), QStringLiteral("1h30"));
        EXPECT_TRUE(page.ValiderApport(120));
        EXPECT_EQ(Parametres->Apport, 200);
        // Set before the second page is built, which then hides its options box.
        Contexte.ActivationCFA = true;
        TFicheParametresListeProfesseurs cfa(&Hote, Contexte);
        EXPECT_TRUE(cfa.GB_Options->isHidden());
    }
}

} // namespace
} // namespace orv
