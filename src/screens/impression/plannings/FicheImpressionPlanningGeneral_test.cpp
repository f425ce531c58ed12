// The general planning print dialog on its real controls over the small printed-grids base: the
// days from the display and the days written back, the grids per page and the footnotes, the
// general mode's genre choice, the sketch, and the run's options put back whatever happened.

#include "screens/impression/plannings/FicheImpressionPlanningGeneral.h"

#include "screens/impression/plannings/MondeImpressionPlanning.h"
#include "screens/impression/plannings/testing/FicheGrilleEssai.h"
#include "screens/impression/plannings/testing/MessagesRetenusEssai.h"
#include "screens/impression/plannings/testing/MondeImpressionEmploiEssai.h"
#include "screens/impression/plannings/testing/TextesFrancaisEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "core/proprietes/Proprietes.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "printing/aides/RenduCoursOV.h"
#include "printing/blocs/RepartiteurBloc.h"
#include "printing/cadres/FrameImpGrilleChoixDonnees.h"
#include "printing/cadres/FrameImpGrilleCible.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/options/OptionsCible.h"
#include "printing/cadres/SXSkinImpressionPrevi.h"
#include "printing/communs/ImpChoixRenduClient.h"
#include "printing/communs/OptionsImprimablePlanning.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/grillesimprimees/ImprimablePlanning.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/rapport/RapportOV.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using TC = TypeCibleRapport;
using R = TypeGestionRenvoisImp;
using TGrille = TOptionsImprimablePlanning::TypeGrilleImprimer;

// Settings are read back by key: two openings with the same key and the same Reglages see each
// other's saved values, which the reopening tests depend on.
const QString CleCoursGeneral = QStringLiteral("ImpCoursPlanningGeneral");
const QString CleEnseignantsGeneral = QStringLiteral("ImpEnseignantPlanningGeneral");

// The dialog keeps a pointer to this object, so Jour has to be set before the opening it is meant
// for. An empty Jour stands for a display that does not show a single day, and the dialog then
// opens on the saved days.
class TJoursAffiches : public IMondeImpressionPlanning
{
public:
    std::optional<TypeJourOV> JourAfficheSeul() const override { return Jour; }
    std::optional<TypeJourOV> Jour;
};

// Each test drives the dialog through clicks and typing where the user could, then reads the
// options, the enabled states and the sketch. ApercuOuImprimer is called directly, and
// PendantLancement gives a look inside the run, after the options have been adapted and before
// they are put back.
class FicheImpressionPlanningGeneralEssai : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no layout or printed text is
    // checked without the fonts.
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
    }

    // The dialog shown as the catalogue shows it (without its modal loop).
    TFicheImpressionPlanningGeneral& Ouvrir(const QString& AOnglet, const QString& AAffichage, const QString& ACle)
    {
        // The null settings leave components, session numbers and calendar weeks at their
        // defaults. Monde and Jours are passed by reference and pointer, so a change made to them
        // before this call is what the dialog opens on.
        Fiche = FairePossede<TFicheImpressionPlanningGeneral>(Monde, *Monde.FBase.Base, nullptr, &Jours);
        return test::MontrerFiche(*Fiche, {AOnglet, AAffichage}, Reglages, ACle);
    }
    TFicheImpressionPlanningGeneral& OuvrirGeneral()
    {
        // With no genre of its own the dialog opens in the general mode, with the genre combo;
        // OuvrirEnseignants sets a genre instead and gets the data choice of a single-genre
        // dialog.
        Monde.Genre = TypeGenreListe::GL_Aucune;
        return Ouvrir(QStringLiteral("COURS"), QStringLiteral("PLANNINGGENERALNG"), CleCoursGeneral);
    }
    TFicheImpressionPlanningGeneral& OuvrirEnseignants()
    {
        Monde.Genre = TypeGenreListe::GL_Professeur;
        return Ouvrir(QStringLiteral("PROFESSEURS"), QStringLiteral("PLANNINGRESSNG"), CleEnseignantsGeneral);
    }
    // Needed between two openings: the dialog opened next finds in Reglages what this one leaves
    // there.
    void Fermer() { test::FermerFiche(Fiche); }
    // Read from the base at each call, so it follows a test that changes the working days.
    TypeEnsembleJoursOV JoursOuvres() const { return Monde.FBase.Base->ParametresTemps()->JoursOuvres().Valeur(); }
    // The box showing day AJour.
    TSXSkinCheckBox& CaseJour(TypeJourOV AJour) const
    {
        // The box is found through the day table because a box's rank is not its day: with the
        // default table, day 3 is at rank 2.
        for (size_t i = 0; i < 7; ++i)
            if (Fiche->TableJoursPlanning()[i] == AJour)
                return *Fiche->CheckBoxPlageJour[i];
        throw std::logic_error("no box for that day");
    }
    // The number of grids a page picked from its combo's list.
    void ChoisirGrillesParPage(int32_t ANombre)
    {
        // The rank is looked up by value since the list skips 5: 4 grids are at rank 3 and 6 grids
        // at rank 4. A failed ASSERT leaves this helper only; the calling test goes on.
        QComboBox& combo = *Fiche->ComboBoxNombreGrillesParPage;
        const int rang = combo.findData(ANombre);
        ASSERT_GE(rang, 0) << ANombre << " grids a page not offered";
        test::ChoisirDansLaListe(combo, rang);
        ASSERT_EQ(combo.currentData().toInt(), ANombre);
    }
    void ChoisirGenre(int AGenre)
    {
        // The combo's rank is the genre itself: 0 teachers, 1 promotions, 2 rooms.
        QComboBox& combo = *Fiche->ComboBoxChoixGenreRess;
        test::ChoisirDansLaListe(combo, AGenre);
        ASSERT_EQ(combo.currentIndex(), AGenre);
    }
    // The boxes of the enabled days clicked to tick the days AJours holds, and only them.
    void CocherJours(const TypeEnsembleJoursOV& AJours)
    {
        // Ticking comes before unticking because the dialog refuses an empty day set and puts the
        // first working day back. From {1} towards {5}, unticking first would bring 1 back and end
        // on {1, 5}; ticking 5 first gives {1, 5}, then {5}. AJours must therefore hold at least
        // one working day.
        for (TypeJourOV j = JourLundi; j <= JourDimanche; ++j)
            if (AJours.Contient(j))
                test::CocherCase(CaseJour(j), true);
        // The box of a day that is not worked is disabled and takes no click, so it is passed
        // over.
        for (TypeJourOV j = JourLundi; j <= JourDimanche; ++j)
            if (CaseJour(j).isEnabled() && !AJours.Contient(j))
                test::CocherCase(CaseJour(j), false);
    }

    // Members are destroyed in reverse order, so a dialog still open at the end of a test goes
    // before the settings, the days and the world it refers to. Keep Fiche declared after them.
    test::TMondeImpressionEmploiEssai Monde;
    TJoursAffiches Jours;
    TProprietes Reglages;
    Possede<TFicheImpressionPlanningGeneral> Fiche;
    test::TMessagesRetenus<std::vector<QString>> Messages;
};

} // namespace

TEST_F(FicheImpressionPlanningGeneralEssai, UnAffichageDUnSeulJourNeCocheQueCeJourEtLaisseLesJoursEnregistres)
{
    // The preselected day has to be a working day, otherwise its box would be disabled and the
    // checks below would mean nothing.
    ASSERT_TRUE(JoursOuvres().Contient(3));
    Jours.Jour = 3;
    TFicheImpressionPlanningGeneral& fiche = OuvrirGeneral();
    ASSERT_TRUE(fiche.ModeGeneral());
    for (TypeJourOV j = JourLundi; j <= JourDimanche; ++j)
        EXPECT_EQ(CaseJour(j).Checked(), j == 3) << int(j);
    EXPECT_EQ(fiche.OptionsPlanning().JoursPlanning, TypeEnsembleJoursOV({3}));
    // Closing writes the settings. The day set written is the one read at the opening, not {3},
    // and the second opening shows it.
    Fermer();
    // Reopened on a display of all its days: the working days read, not Wednesday alone.
    Jours.Jour.reset();
    TFicheImpressionPlanningGeneral& rouverte = OuvrirGeneral();
    EXPECT_EQ(rouverte.OptionsPlanning().JoursPlanning, JoursOuvres());
    for (TypeJourOV j = JourLundi; j <= JourDimanche; ++j)
        EXPECT_EQ(CaseJour(j).Checked(), JoursOuvres().Contient(j)) << int(j);
}

// Boxes are unticked in their order, and Checked is read as the loop reaches each one. With days 1
// to 5 ticked, unticking 5 empties the set and the dialog ticks 1 again; the loop is already past
// that box, so it stays ticked.
TEST_F(FicheImpressionPlanningGeneralEssai, DecocherTousLesJoursRecocheLePremierJourOuvre)
{
    TFicheImpressionPlanningGeneral& fiche = OuvrirEnseignants();
    const TJoursOuvres& ouvres = Monde.FBase.Base->ParametresTemps()->JoursOuvres();
    // Each ticked box clicked off; the last one unticked puts a day back.
    for (TSXSkinCheckBox* c : fiche.CheckBoxPlageJour)
        if (c->Checked())
            test::CliquerCase(*c);
    // The first enabled box in the boxes' order.
    TypeJourOV premier = 0;
    // Days run from 1 to 7, so 0 means none found yet and stops the search at the first enabled
    // box. If no box were enabled, premier would stay 0 and the next assertion would fail.
    for (size_t i = 0; i < 7 && !premier; ++i)
        if (fiche.CheckBoxPlageJour[i]->isEnabled())
            premier = fiche.TableJoursPlanning()[i];
    ASSERT_TRUE(ouvres.EstUnJourOuvre(premier));
    EXPECT_EQ(fiche.OptionsPlanning().JoursPlanning, TypeEnsembleJoursOV({premier}));
    EXPECT_TRUE(CaseJour(premier).Checked());
}

TEST_F(FicheImpressionPlanningGeneralEssai, UneBaseSansJourOuvreDonneAucunJour)
{
    TParametresTemps* temps = Monde.FBase.Base->ParametresTemps();
    // A copy, not a reference: SetValeur on the next line replaces the value it was read from.
    const TypeEnsembleJoursOV avant = temps->JoursOuvres().Valeur();
    // Emptied before the opening, since the dialog settles its boxes and its day set from the
    // working days then. With no working day there is none to put back, so here an empty day set
    // is the expected result.
    temps->JoursOuvres().SetValeur(TypeEnsembleJoursOV());
    TFicheImpressionPlanningGeneral& fiche = OuvrirEnseignants();
    EXPECT_EQ(fiche.OptionsPlanning().JoursPlanning, TypeEnsembleJoursOV());
    for (TSXSkinCheckBox* c : fiche.CheckBoxPlageJour) {
        EXPECT_FALSE(c->isEnabled());
        EXPECT_FALSE(c->Checked());
    }
    // The dialog is closed while the base still has no working day, and only then are the days
    // restored.
    Fermer();
    temps->JoursOuvres().SetValeur(avant);
}

TEST_F(FicheImpressionPlanningGeneralEssai, GrillesParPageEtRenvois)
{
    // The texts are loaded before the dialog is built because the labels are compared in French
    // further down.
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger(test::TextesFrancaisEssai()));
    TFicheImpressionPlanningGeneral& fiche = OuvrirEnseignants();
    QStringList offerts;
    for (int i = 0; i < fiche.ComboBoxNombreGrillesParPage->count(); ++i)
        offerts << fiche.ComboBoxNombreGrillesParPage->itemText(i);
    EXPECT_EQ(offerts, (QStringList{"1", "2", "3", "4", "6"}));
    // All days on one page: the number of grids and its maximising are not offered.
    EXPECT_FALSE(fiche.ComboBoxNombreGrillesParPage->isEnabled());
    EXPECT_FALSE(fiche.CheckBoxMaximiserGrille->isEnabled());
    EXPECT_EQ(fiche.LabelInfoNbLignesSousGrille->text(), QStringLiteral("(max. 3 lignes)"));

    // Leaving the single page for a number of grids a page switches the options to one grid a day,
    // and the single grid of all days is no longer offered.
    test::CocherCase(*fiche.RadioButtonNbGrillesParPage, true);
    ASSERT_EQ(fiche.OptionsPlanning().GrilleAImprimer, TGrille::impUneGrilleParJour);
    EXPECT_TRUE(fiche.ComboBoxNombreGrillesParPage->isEnabled());
    // Maximising needs more than one grid a page: it is off at 1, and on once 3 is chosen.
    EXPECT_FALSE(fiche.CheckBoxMaximiserGrille->isEnabled()) << "one grid a page";
    EXPECT_FALSE(fiche.RadioButtonGrilleUnique->isEnabled());
    ChoisirGrillesParPage(3);
    EXPECT_TRUE(fiche.CheckBoxMaximiserGrille->isEnabled());
    // Footnotes under each grid are refused at 3 grids a page and offered at 2. Their line limit
    // also follows the layout: 3 lines with all days on one page, 2 lines with two grids a page.
    EXPECT_FALSE(fiche.RadioButtonRenvoisGrille->isEnabled()) << "3 grids a page";
    ChoisirGrillesParPage(2);
    EXPECT_TRUE(fiche.RadioButtonRenvoisGrille->isEnabled());
    EXPECT_EQ(fiche.LabelInfoNbLignesSousGrille->text(), QStringLiteral("(max. 2 lignes)"));
    test::CocherCase(*fiche.RadioButtonRenvoisGrille, true);
    ASSERT_EQ(fiche.OptionsPlanning().GestionRenvois, R::impRenvoisSousBloc);
    // Cleared just before the change so that the count covers only what choosing 4 announces.
    Messages.clear();
    // Going from 2 to 4 grids while the footnotes are under the grid suspends that choice: one
    // message is given, the option falls back to footnotes after the page, and the radio button
    // follows.
    ChoisirGrillesParPage(4);
    EXPECT_EQ(Messages.size(), 1u) << "the suspended option is announced";
    EXPECT_EQ(fiche.OptionsPlanning().GestionRenvois, R::impRenvoisApresPage);
    EXPECT_TRUE(fiche.RadioButtonRenvoisPage->Checked());
    EXPECT_EQ(fiche.OptionsPlanning().NbGrillesMaxParPage, 4);

    // The maximising is stored in the planning options and read back.
    test::CocherCase(*fiche.CheckBoxMaximiserGrille, true);
    EXPECT_TRUE(fiche.OptionsPlanning().OptimiserNbGrillesParPage);
    Fermer();
    TFicheImpressionPlanningGeneral& rouverte = OuvrirEnseignants();
    EXPECT_TRUE(rouverte.OptionsPlanning().OptimiserNbGrillesParPage);
    EXPECT_TRUE(rouverte.CheckBoxMaximiserGrille->Checked());
    // The enabled state is worked out again from the 4 grids read back, so the box can be unticked
    // without touching the combo first.
    EXPECT_TRUE(rouverte.CheckBoxMaximiserGrille->isEnabled());
    EXPECT_EQ(rouverte.ComboBoxNombreGrillesParPage->currentText(), QStringLiteral("4"));
}

TEST_F(FicheImpressionPlanningGeneralEssai, LeModeGeneralMontreLesArbresDuGenreChoisi)
{
    TFicheImpressionPlanningGeneral& fiche = OuvrirGeneral();
    EXPECT_TRUE(fiche.GroupBoxChoixDonnees->isHidden());
    EXPECT_FALSE(fiche.PanelSelectionGenre->isHidden());
    EXPECT_EQ(fiche.GenreCourant(), 0);
    // The group box takes its height from the genre: 94 for teachers, 76 for promotions and for
    // rooms.
    EXPECT_EQ(fiche.GroupBoxIdentRessources->height(), 94);
    ASSERT_NE(fiche.ChoixRendu(0), nullptr);
    // ChoixRendu returns null for a genre not chosen yet, so a caller has to test it. Here only
    // genre 0 has its trees, until ChoisirGenre(2) builds those of the rooms.
    EXPECT_EQ(fiche.ChoixRendu(2), nullptr) << "a genre's trees are built when it is chosen";
    ChoisirGenre(2);
    EXPECT_EQ(fiche.GenreCourant(), 2);
    EXPECT_EQ(fiche.GroupBoxIdentRessources->height(), 76);
    EXPECT_TRUE(fiche.GroupBoxIdentRessources->Caption().contains(QStringLiteral("salles")));
    ASSERT_NE(fiche.ChoixRendu(2), nullptr);
    ASSERT_NE(fiche.ChoixRenduTitre(2), nullptr);
    EXPECT_TRUE(fiche.PanelOptionsDiplome->isHidden());
    ChoisirGenre(1);
    EXPECT_FALSE(fiche.PanelOptionsDiplome->isHidden());
    EXPECT_EQ(fiche.GroupBoxIdentRessources->height(), 76);
}

TEST_F(FicheImpressionPlanningGeneralEssai, LEsquisseSuitLAgencement)
{
    TFicheImpressionPlanningGeneral& fiche = OuvrirEnseignants();
    test::TaperDansLeCompteur(*fiche.ComboBoxNombreRessourcesParGrille, 40);
    EXPECT_EQ(fiche.OptionsPlanning().NbTranchesParGrille, 40);
    // The sketch names resources by letter and stops at z: 40 resources a grid give 26 items while
    // the option keeps 40, and 3 give a, b, c.
    EXPECT_EQ(fiche.Visualisation1->Items1().size(), 26);
    EXPECT_EQ(fiche.Visualisation1->Items1().last(), QStringLiteral("z"));
    test::TaperDansLeCompteur(*fiche.ComboBoxNombreRessourcesParGrille, 3);
    EXPECT_EQ(fiche.Visualisation1->Items1(), (QStringList{"a", "b", "c"}));

    // Five days, one grid a day on the same page: five blocks laid out by the distributor.
    const TypeEnsembleJoursOV cinq{1, 2, 3, 4, 5};
    // Five days are set explicitly so that the block counts do not hang on the base's working
    // days.
    CocherJours(cinq);
    ASSERT_EQ(fiche.OptionsPlanning().JoursPlanning, cinq);
    test::CocherCase(*fiche.RadioButtonUneGrilleParJour, true);
    ASSERT_TRUE(fiche.OptionsPlanning().SansEnchainement);
    // The expected layout is asked of the report's own distributor, with the report's orientation,
    // so the sketch is held to what the printing uses rather than to fixed figures.
    const QSize blocs = fiche.Rapport()->RepartiteurBloc().RepartirBlocs(5, fiche.Rapport()->Options().Orientation);
    EXPECT_EQ(fiche.Visualisation1->NombreX(), blocs.width());
    EXPECT_EQ(fiche.Visualisation1->NombreY(), blocs.height());
    EXPECT_FALSE(fiche.Visualisation1->AvecGrillesAccolees());
    EXPECT_EQ(fiche.Visualisation1->Items2().first(), QStringLiteral("8h"));
    // One grid of all days: the days' short names, side by side.
    test::CocherCase(*fiche.RadioButtonGrilleUnique, true);
    EXPECT_TRUE(fiche.Visualisation1->AvecGrillesAccolees());
    EXPECT_EQ(fiche.Visualisation1->Items2().size(), 5);
    EXPECT_TRUE(fiche.Visualisation1->AfficheContourHoraires());

    // And the run prints five grids a page, its count put back after it.
    int32_t grilles = 0;
    // The hook notes the option in the middle of the run, then throws the interruption, which
    // ApercuOuImprimer absorbs. It captures a local by reference, so the run must take place while
    // that local is alive. Starting from 0 shows up a hook that was not called.
    fiche.PendantLancement = [&] {
        grilles = fiche.OptionsPlanning().NbGrillesMaxParPage;
        throw EExceptionImpressionInterruption(QStringLiteral("Interrompu"));
    };
    // The sketch checks left the single grid chosen; the run has to be back on one grid a day to
    // adapt its count.
    test::CocherCase(*fiche.RadioButtonUneGrilleParJour, true);
    fiche.ApercuOuImprimer(false);
    // During the run the count is the number of days, 5, so that they share the page; afterwards
    // the user's 1 is back, although the run was interrupted.
    EXPECT_EQ(grilles, 5);
    EXPECT_EQ(fiche.OptionsPlanning().NbGrillesMaxParPage, 1);
    EXPECT_TRUE(fiche.isVisible());
}

TEST_F(FicheImpressionPlanningGeneralEssai, LeLancementRendSesOptionsApresUneInterruption)
{
    // The period decides whether session dates are printed: over one week the run switches them
    // off, over two weeks it leaves them as the tree has them.
    struct TCas
    {
        const char* Nom;
        int SemainesDomaine;
        bool DateSeancePendant;
    } cas[] = {{"une semaine", 1, false}, {"deux semaines", 2, true}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The domain is started afresh because AjouterIntervalle adds to what is there; otherwise
        // the second case would build on the first.
        Monde.Domaine = TypeDomaine();
        Monde.Domaine.AjouterIntervalle(1, uint32_t(c.SemainesDomaine));
        TFicheImpressionPlanningGeneral& fiche = OuvrirGeneral();
        for (int g = 0; g < 3; ++g) {
            TRenduCoursOV* r = fiche.OptionsPlanning().GetRenduCoursPlanning(g);
            ASSERT_NE(r, nullptr);
            // Dates on and bold diplomas are given to all three genres, so that whatever a run
            // changes in one of them can be seen, and seen again once put back.
            r->DateSeance.Actif = true;
            r->Diplome.Style = fsBold;
        }
        // The tree prints what it shows: the session dates ticked in the teachers' tree.
        fiche.ChoixRendu(0)->InitialiserTreeSelonRendu(*fiche.OptionsPlanning().GetRenduCoursPlanning(0));
        std::array<bool, 3> dates{};
        std::array<TFontStyles, 3> styles{};
        // Reads the three genres as the run has adapted them, before the exception sets off the
        // restoring. The arrays belong to this turn of the loop, and the next turn opens a new
        // dialog with its own hook.
        fiche.PendantLancement = [&] {
            for (int g = 0; g < 3; ++g) {
                dates[size_t(g)] = fiche.OptionsPlanning().GetRenduCoursPlanning(g)->DateSeance.Actif;
                styles[size_t(g)] = fiche.OptionsPlanning().GetRenduCoursPlanning(g)->Diplome.Style;
            }
            throw EExceptionImpressionInterruption(QStringLiteral("Interrompu"));
        };
        fiche.ApercuOuImprimer(false);
        EXPECT_EQ(dates[0], c.DateSeancePendant);
        // Only the rooms have their diploma style replaced during the run; teachers and promotions
        // keep bold. After the run the rooms are bold again too.
        EXPECT_EQ(styles[2], TFontStyles(2)) << "rooms print their diplomas in style 2";
        EXPECT_EQ(styles[0], TFontStyles(fsBold));
        EXPECT_EQ(styles[1], TFontStyles(fsBold));
        for (int g = 0; g < 3; ++g) {
            EXPECT_TRUE(fiche.OptionsPlanning().GetRenduCoursPlanning(g)->DateSeance.Actif) << g;
            EXPECT_EQ(fiche.OptionsPlanning().GetRenduCoursPlanning(g)->Diplome.Style, TFontStyles(fsBold)) << g;
        }
        EXPECT_TRUE(fiche.isVisible());
        Fermer();
    }
}

// The grouping flag survives into the run for a selection and is taken out for an extraction, even
// when the options hold it at the start.
TEST_F(FicheImpressionPlanningGeneralEssai, LeRegroupementParDiplomeNeTientQuePourUneSelection)
{
    Monde.Genre = TypeGenreListe::GL_Classe;
    TFicheImpressionPlanningGeneral& fiche =
        Ouvrir(QStringLiteral("CLASSES"), QStringLiteral("PLANNINGRESSNG"), QStringLiteral("ImpDiplomePlanningGeneral"));
    struct TCas
    {
        TypeChoixDonneesImp Choix;
        bool Garde;
    } cas[] = {{TypeChoixDonneesImp::impSelection, true}, {TypeChoixDonneesImp::impExtraction, false}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(int(c.Choix));
        // The data choice is set first and the filter after it, so each run starts with both flags
        // whatever changing the choice does to the filter.
        fiche.FrameChoixDonnees()->SetChoixDonnees(c.Choix);
        fiche.OptionsPlanning().FiltreCours =
            TypeOptionsFiltreCours(BitEnsembleImp(impAvecClassePourClasse) | BitEnsembleImp(impRegrouperRessourcesMemeClasse));
        // Starts at the opposite of the expected value, so the check fails if the hook is not
        // reached.
        bool regroupe = !c.Garde;
        fiche.PendantLancement = [&] {
            regroupe = ContientImp(fiche.OptionsPlanning().FiltreCours, impRegrouperRessourcesMemeClasse);
            throw EExceptionImpressionInterruption(QStringLiteral("Interrompu"));
        };
        fiche.ApercuOuImprimer(false);
        EXPECT_EQ(regroupe, c.Garde);
    }
}

// "Regrouper par diplôme" is offered for selected promotions holding parts besides whole ones;
// while it is ticked the course choice gives way and the unavailabilities stand one above the
// other over the contents.
TEST_F(FicheImpressionPlanningGeneralEssai, LeRegroupementParDiplomeSOffreAUneSelectionDePartiesEtDisposeLeContenu)
{
    using C = TypeChoixDonneesImp;
    const struct
    {
        const char* Nom;
        bool AvecTD;
        C Choix;
        bool Offert;
    } cas[] = {
        {"diplôme et TD sélectionnés", true, C::impSelection, true},
        {"diplôme seul sélectionné", false, C::impSelection, false},
        {"diplôme et TD, tout", true, C::impTout, false},
    };
    const test::TBaseGrillesEssai& b = Monde.FBase;
    // The part TD1 is listed with the number of the record linking it to its whole class. Adding
    // that line to the promotions before the first opening makes a selection of class and part
    // possible.
    const uint32_t relation = b.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(b.Classe6A, b.TD1);
    Monde.FListes.Lignes[TypeListeImp::Promotions].push_back({b.TD1, relation});
    Monde.Genre = TypeGenreListe::GL_Classe;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        Monde.FListes.Selections[TypeGenreListe::GL_Classe] =
            c.AvecTD ? std::vector<uint32_t>{b.Classe6A, b.TD1} : std::vector<uint32_t>{b.Classe6A};
        // Emptied so that no choice saved by the previous case, such as a ticked grouping or "all"
        // data, decides how this one opens.
        Reglages.Vider();
        TFicheImpressionPlanningGeneral& fiche =
            Ouvrir(QStringLiteral("CLASSES"), QStringLiteral("PLANNINGRESSNG"), QStringLiteral("ImpDiplomePlanningGeneral"));
        if (c.Choix == C::impTout)
            test::CocherCase(*fiche.FrameChoixDonnees()->RadioButtonTout, true);
        // The first two cases rely on the dialog opening on the selection by itself; the third
        // gets there by the click above.
        ASSERT_EQ(fiche.FrameChoixDonnees()->ChoixDonnees(), c.Choix);
        EXPECT_EQ(!fiche.PanelOptionDisposition->isHidden(), c.Offert);
        EXPECT_FALSE(fiche.PanelOptions->isHidden());
        // Beside the course choice: the two boxes on one row.
        EXPECT_EQ(fiche.CheckBoxVoeux->y(), fiche.CheckBoxIndispo->y());
        EXPECT_EQ(fiche.PanelOptions->geometry().top(), fiche.GroupBoxInformationsCours->geometry().top());
        // Not offered, the box is out of the user's reach.
        if (c.Offert) {
            test::CocherCase(*fiche.CheckBoxRegrouperRessourcesMemeDiplome, true);
        } else {
            EXPECT_FALSE(fiche.CheckBoxRegrouperRessourcesMemeDiplome->isVisible());
        }
        // Ticking the grouping hides the course choice at once. In the two cases where it is not
        // offered, nothing was clicked and the panel stays.
        EXPECT_EQ(fiche.PanelOptions->isHidden(), c.Offert);
        if (c.Offert) {
            EXPECT_GT(fiche.CheckBoxVoeux->y(), fiche.CheckBoxIndispo->y());
            EXPECT_GT(fiche.GroupBoxInformationsCours->y(), fiche.GroupBoxIndisponibilites->geometry().bottom());
            // The tick adds the grouping to the filter and keeps the whole-class flag beside it.
            EXPECT_EQ(fiche.OptionsPlanning().FiltreCours,
                      TypeOptionsFiltreCours(BitEnsembleImp(impAvecClassePourClasse) | BitEnsembleImp(impRegrouperRessourcesMemeClasse)));
        }
        if (c.Offert) {
            test::CocherCase(*fiche.CheckBoxRegrouperRessourcesMemeDiplome, false);
        }
        // Holds for the three cases: where the grouping was ticked, unticking it brings back the
        // course choice and the two boxes on one row.
        EXPECT_FALSE(fiche.PanelOptions->isHidden());
        EXPECT_EQ(fiche.CheckBoxVoeux->y(), fiche.CheckBoxIndispo->y());
        Fermer();
    }
    Messages.clear();
}

TEST_F(FicheImpressionPlanningGeneralEssai, LePlanningDesEnseignantsSurLundiEtMardiEnPdf)
{
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger(test::TextesFrancaisEssai()));
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    Monde.Domaine = TypeDomaine();
    Monde.Domaine.AjouterIntervalle(1, 4);
    // The output goes to a temporary folder, which is removed with dossier at the end of the test.
    Monde.Communes.RepertoirePDF = dossier.path();
    TFicheImpressionPlanningGeneral& fiche = OuvrirEnseignants();
    test::CocherCase(*fiche.FrameCible()->RBCiblePDF, true);
    // The cast is unchecked and rests on the key: GetCible must be asked for the PDF target and no
    // other.
    auto* pdf = static_cast<TCibleRapportPDF*>(fiche.Cibles()->GetCible(TC::impCiblePDF));
    pdf->OptionsPDF().ConfirmationRepertoire = false;
    // One document for all resources, hence the single file expected in the folder.
    pdf->OptionsPDF().UnDocumentParRessource = false;
    CocherJours(TypeEnsembleJoursOV({1, 2}));
    ASSERT_EQ(fiche.OptionsPlanning().JoursPlanning, TypeEnsembleJoursOV({1, 2}));
    test::TaperDansLeCompteur(*fiche.ComboBoxNombreRessourcesParGrille, 10);
    fiche.ApercuOuImprimer(false);
    EXPECT_FALSE(fiche.isVisible()) << "a PDF written closes the dialog";
    const QStringList fichiers = QDir(dossier.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(fichiers.size(), 1) << fichiers.join(u',').toStdString();
    const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(fichiers[0]));
    // The teachers in the list's order, both days.
    const qsizetype durand = texte.indexOf(QStringLiteral("DURAND"), 0, Qt::CaseInsensitive);
    // indexOf gives -1 for a missing name, so DURAND is checked to be present first; MARTIN must
    // then come after it.
    const qsizetype martin = texte.indexOf(QStringLiteral("MARTIN"), 0, Qt::CaseInsensitive);
    EXPECT_GE(durand, 0) << texte.toStdString();
    EXPECT_GT(martin, durand) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Lun"), Qt::CaseInsensitive)) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Mar"), Qt::CaseInsensitive)) << texte.toStdString();
}

TEST_F(FicheImpressionPlanningGeneralEssai, UneInterruptionDepuisLaBoiteDAttenteRendLesOptions)
{
    Monde.AvecPatience = true;
    // The stop comes from the waiting box here, not from the hook, and at 0 it comes as early as
    // the world allows.
    Monde.InterruptionApres = 0;
    TFicheImpressionPlanningGeneral& fiche = OuvrirEnseignants();
    TOptionsImprimablePlanning& o = fiche.OptionsPlanning();
    // Set directly in the options, past the controls, to be compared with what is left after the
    // interrupted run.
    o.NbGrillesMaxParPage = 4;
    o.RenduGrille.EncadrerHoraires = false;
    test::TCibleEnregistreuse pages(*fiche.Rapport());
    fiche.Rapport()->SetCibleRapport(&pages, TC::impCibleImprimante);
    bool visible = false;
    // This hook only looks and does not throw, so the run goes on to the interruption from the
    // waiting box.
    fiche.PendantLancement = [&] { visible = Monde.Patience && Monde.Patience->Visible; };
    fiche.ApercuOuImprimer(false);
    // The recorder is a local while the dialog lives on in the fixture, so it is taken off the
    // report before it is destroyed.
    fiche.Rapport()->SetCibleRapport(nullptr, TC::impCibleImprimante);
    EXPECT_TRUE(visible) << "the waiting box is shown during the run";
    ASSERT_TRUE(Monde.Patience);
    EXPECT_FALSE(Monde.Patience->Visible);
    EXPECT_EQ(Monde.TitrePatience, QStringLiteral("Impression en cours"));
    EXPECT_EQ(o.NbGrillesMaxParPage, 4);
    EXPECT_FALSE(o.RenduGrille.EncadrerHoraires);
    EXPECT_TRUE(fiche.isVisible()) << "an interrupted run leaves the dialog open";
}

// The dialog as the user meets it on the teachers' resource planning, and the first page it
// prints of Monday and Tuesday: a person would rather look at them than read them.
TEST_F(FicheImpressionPlanningGeneralEssai, ImagesDeLaFicheEtDeLaPremierePageDesEnseignants)
{
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger(test::TextesFrancaisEssai()));
    Monde.Domaine = TypeDomaine();
    Monde.Domaine.AjouterIntervalle(1, 4);
    TFicheImpressionPlanningGeneral& fiche = OuvrirEnseignants();
    test::CliquerOnglet(*fiche.PageControl1, fiche.PageControl1->indexOf(fiche.Disposition));
    // Lets the pending layout and painting finish after the tab change, so the picture shows the
    // page as it settles.
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(fiche.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("planning-general-fiche-enseignants")));

    // No date in the header: the picture stays the same from day to day.
    fiche.Rapport()->Options().AvecDate = false;
    CocherJours(TypeEnsembleJoursOV({1, 2}));
    test::TCibleEnregistreuse pages(*fiche.Rapport());
    fiche.Rapport()->SetCibleRapport(&pages, TC::impCibleImprimante);
    fiche.ApercuOuImprimer(false);
    fiche.Rapport()->SetCibleRapport(nullptr, TC::impCibleImprimante);
    // Stops the test before Pages[0] is read if the run recorded no page.
    ASSERT_FALSE(pages.Pages.empty());
    // The recorder gives the paper size upright, so a landscape page needs width and height
    // swapped: 210 by 297 becomes 297 by 210.
    const QSize papier =
        pages.Orientation == TPrinterOrientation::poLandscape ? pages.PapierPortrait.transposed() : pages.PapierPortrait;
    EXPECT_TRUE(test::ComparerAvecReference(test::ImagePage(pages.Pages[0], papier), test::DossierReferencesEssai(),
                                            QStringLiteral("planning-general-enseignants")));
}
