// The timetable print dialog on its real controls over a small base: the saved settings, the
// targets the rights offer, the runs' options put back whatever happened, and a print reaching
// the recording printer.

#include "screens/impression/emplois/FicheImpressionEmploi.h"

#include "screens/impression/emplois/MondeImpressionEmploi.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/composants/SXSkinTreeControl.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinMoisDomaine.h"
#include "screens/impression/ical/FrameImpDomaine.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "core/proprietes/Proprietes.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "printing/aides/OptionsTitre.h"
#include "printing/aides/RenduCoursOV.h"
#include "printing/cadres/FrameImpGrilleChoixDonnees.h"
#include "printing/cadres/FrameImpGrilleCible.h"
#include "printing/communs/ImpChoixRenduClient.h"
#include "printing/communs/ListesImpressionEssai.h"
#include "printing/cibleemail/testing/DialogueEmailEnregistreur.h"
#include "rules/selection/SourceEquipeBase.h"
#include "screens/impression/plannings/testing/FicheGrilleEssai.h"
#include "screens/impression/plannings/testing/MessagesRetenusEssai.h"
#include "screens/impression/plannings/testing/MondeImpressionEmploiEssai.h"
#include "screens/impression/formats/FicheFormatImpression.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/options/OptionsRapport.h"
#include "printing/cibleemail/CibleMailImprimanteOV.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/rapport/RapportOV.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/ImprimantesEssai.h"
#include "printing/testing/ProgressionEssai.h"
#include "printing/testing/RapportGrillesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/base/DroitsFonctionnels.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using TGrille = TOptionsImprimableEmploi::TypeGrilleImprimer;
using TRadioDisposition = TSXSkinRadioButton* TFicheImpressionEmploi::*;
using TC = TypeCibleRapport;

// The words of the language module the title's tags are named by.
bool ChargerMotsDesBalises(test::TTraductionsEssai& ATraductions)
{
    // The loading result is handed back rather than checked here, so that a test can stop on
    // ASSERT_TRUE before it opens a dialog whose default title would be built without these words.
    return ATraductions.Charger({{QStringLiteral("SupConstCivilité2"), QStringLiteral("Civilité")},
                                 {QStringLiteral("SupConstNom1"), QStringLiteral("Nom")},
                                 {QStringLiteral("SupConstNom"), QStringLiteral("NomObjet")},
                                 {QStringLiteral("SupConstDate1"), QStringLiteral("Date")}});
}

// The timetable dialog's world over the small printed-grids base: beside what the grid dialogs'
// test world answers, a waiting box at every run, the students selected, the teams, what a course
// grid display shows, the students' print settings under the key asked, and the teachers whose
// apprenticeship figures were asked.
class TMondeEmploiEssai : public test::TMondeImpressionEmploiEssai
{
public:
    // Set in the constructor because the waiting-box tests read Monde.TitrePatience and
    // Monde.Patience after a run, and neither asks for the box itself.
    TMondeEmploiEssai() { AvecPatience = true; }

    bool AvecEtudiantsSelectionnes() const override { return EtudiantsSelectionnes; }
    // Null until a test sets AvecEquipes, so the other tests run their dialogs with no source of
    // teams at all.
    ISourceEquipePedagogique* SourceEquipe() override { return AvecEquipes ? &Equipes : nullptr; }
    // Returned by value from a list that is empty by default: a test on a course grid that fills
    // nothing in gets a grid showing no resource.
    std::vector<uint32_t> RessourcesGrilleAffichee() override { return RessourcesGrille; }
    TProprietes* ReglagesImpression(const QString& ACle) override
    {
        // The key is kept before the tree is returned. CleDemandee stays empty when the dialog
        // never asks, which is how a test tells that the settings given at the opening were kept.
        CleDemandee = ACle;
        // The same tree answers whatever key is asked, so a test going through several kinds must
        // empty it between two openings, or one kind would start on the settings written by the
        // one before.
        return &ReglagesEtudiants;
    }
    std::optional<TFiguresRecapitulatifCFA> FiguresCFA(uint32_t AProfesseur) override
    {
        // Each request is added, repeats included: a teacher asked about twice appears twice, and
        // the test that counts teachers has to remove the duplicates first.
        ProfsCFA.push_back(AProfesseur);
        // Default figures rather than an empty optional: the recap is exercised as for a teacher
        // who has figures, whatever their values.
        return TFiguresRecapitulatifCFA{};
    }
    TContexteFicheFormatImpression ContexteFormatImpression() override
    {
        // Only the table of print formats is filled in; the rest of the context keeps its
        // defaults, which is enough for the one test that opens the format dialog and hides it at
        // once.
        TContexteFicheFormatImpression contexte;
        contexte.Table = FBase.Base->XiFormatImpression();
        return contexte;
    }

    bool EtudiantsSelectionnes = false;
    // The teams of the test base, offered to the mail dialog when asked.
    bool AvecEquipes = false;
    // Built from the base held by the parent class, which is constructed before the members of
    // this class, so the reference taken here is already valid.
    TSourceEquipeBase Equipes{*FBase.Base};
    // What a course grid display shows.
    std::vector<uint32_t> RessourcesGrille;
    // The teachers whose apprenticeship figures were asked.
    std::vector<uint32_t> ProfsCFA;
    // The dialog receives a pointer to this member and writes into it when it closes, so the world
    // has to outlive the dialog. The order of the fixture's members sees to that.
    TProprietes ReglagesEtudiants;
    QString CleDemandee;
};

// A test sets the world (kind, rights, selections), then calls Ouvrir, drives the controls, and
// calls Fermer when it needs the settings written back. Reglages stays from one opening to the
// next within a test, so reopening shows what was saved; a test looping over independent cases
// empties it first.
class FicheImpressionEmploiEssai : public ::testing::Test
{
protected:
    // The dialog shown as the catalogue shows it (without its modal loop).
    TFicheImpressionEmploi& Ouvrir(const QString& ACle = QStringLiteral("ImpEnseignantOZM"),
                                   const QStringList& AIds = {QStringLiteral("PROFESSEURS"), QStringLiteral("GRILLEOZMNG")},
                                   bool AAccesFormat = false)
    {
        // The new dialog takes the place of the one Fiche owned. A reference returned by an
        // earlier Ouvrir must not be used after this point, which is why the tests that open twice
        // give the second dialog a name of its own.
        Fiche = FairePossede<TFicheImpressionEmploi>(Monde, *Monde.FBase.Base);
        // The access is given before the dialog is shown, so that the format button is already
        // offered or hidden when a test first looks at it.
        Fiche->SetAccesFormatImpression(AAccesFormat);
        return test::MontrerFiche(*Fiche, AIds, Reglages, ACle);
    }
    // Closing is what writes the options back to their settings. A test that checks saved values,
    // or reopens the dialog to see them, has to come through here first.
    void Fermer() { test::FermerFiche(Fiche); }

    // The order of these three matters: members are destroyed in reverse, so the dialog goes
    // first, while the world it refers to and the settings it was opened on are still alive.
    TMondeEmploiEssai Monde;
    TProprietes Reglages;
    Possede<TFicheImpressionEmploi> Fiche;
};

} // namespace

// A round trip through the settings tree: three choices of different sorts (a layout, a target, a
// tab) are made, the dialog is closed, and a second dialog opened on the same tree must show all
// three.
TEST_F(FicheImpressionEmploiEssai, LesReglagesEnregistresRouvrentLaMemePageLaMemeDispositionEtLaMemeCible)
{
    // A stored data choice beyond the three is ignored: the default stays (the selection, empty
    // here, giving way to the extraction).
    Reglages.Affecter(QStringLiteral("ChoixDonnees"), TypeValeurProp::DepuisInteger(5));
    TFicheImpressionEmploi& fiche = Ouvrir();
    EXPECT_TRUE(fiche.StrAucuneDonnee().isEmpty());
    EXPECT_EQ(fiche.FrameChoixDonnees()->ChoixDonnees(), TypeChoixDonneesImp::impExtraction);
    EXPECT_EQ(fiche.Caption(), QStringLiteral("Impression des emplois du temps des enseignants"));
    test::CocherCase(*fiche.RadioButton1GrilleParSemaine, true);
    test::CocherCase(*fiche.FrameCible()->RBCiblePDF, true);
    test::CliquerOnglet(*fiche.PageControl1, 2);
    Fermer();
    // The default of -1 tells "never written" from a real page number, since 0 is the first tab.
    EXPECT_EQ(Reglages.Get(QStringLiteral("NumeroOngletFiche"), int32_t(-1)), 2);

    TFicheImpressionEmploi& rouverte = Ouvrir();
    EXPECT_EQ(rouverte.PageControl1->currentIndex(), 2);
    // The option and its radio button are checked separately: the saved value could be read into
    // the options without the control following, or the reverse.
    EXPECT_EQ(rouverte.OptionsEmploi().GrilleAImprimer, TGrille::impUneGrilleParSemaine);
    EXPECT_TRUE(rouverte.RadioButton1GrilleParSemaine->Checked());
    EXPECT_EQ(rouverte.FrameCible()->CibleCourante(), TC::impCiblePDF);
    EXPECT_TRUE(rouverte.FrameCible()->RBCiblePDF->Checked());
}

// The messages of the options a choice leaves out, recorded (the test's hook is put back after).
class OptionsSuspenduesEssai : public FicheImpressionEmploiEssai
{
protected:
    // The words are loaded before a dialog opens, so the messages can be compared as whole
    // strings. Semaine and Date are there for another reason: they name the title's tags, without
    // which "<<Semaine>>" in a title would not be found. A failed ASSERT here keeps the test body
    // from running.
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger(
            {{QStringLiteral("SupImpressionMsgOptionsIncompatiblesCorps1"), QStringLiteral("Options suspendues :")},
             {QStringLiteral("SupImpressionMsgOptionsIncompatiblesSuspendReglette"), QStringLiteral("réglette")},
             {QStringLiteral("SupImpressionMsgOptionsIncompatiblesSuspendTitreNoSemaine"), QStringLiteral("semaine")},
             {QStringLiteral("SupImpressionMsgOptionsIncompatiblesSuspendRenvoisSsGrille"), QStringLiteral("renvois")},
             {QStringLiteral("SupImpressionMsgOptionsIncompatiblesSuspendGroupementCours"), QStringLiteral("regroupés")},
             {QStringLiteral("SupImpressionMsgOptionsIncompatiblesSuspendGroupementParties"), QStringLiteral("parties")},
             {QStringLiteral("SupConstSemaine"), QStringLiteral("Semaine")},
             {QStringLiteral("SupConstDate1"), QStringLiteral("Date")}}));
    }

    test::TTraductionsEssai Traductions;
    test::TMessagesRetenus<QStringList> Messages;
};

// Each case puts the options in a known state, changes the layout once, and compares the message.
// With ruler and week both on, the month layout lists two lines, the week first and the ruler
// second; with the same two options on, one grid for the period gives no message.
TEST_F(OptionsSuspenduesEssai, UneDispositionDitLesOptionsQuElleLaisseDeCoteSansLesChanger)
{
    const struct
    {
        const char* Nom;
        TRadioDisposition Radio;
        bool Reglette, SemaineDansTitre;
        // The whole text expected, with its "\r\n  - " separators; an empty string stands for no
        // message at all.
        QString Attendu;
    } cas[] = {
        {"une grille par semaine, réglette", &TFicheImpressionEmploi::RadioButton1GrilleParSemaine, true, false,
         QStringLiteral("Options suspendues :\r\n  - réglette")},
        {"une grille par semaine, sans réglette", &TFicheImpressionEmploi::RadioButton1GrilleParSemaine, false, true, QString()},
        {"un tableau par mois, semaine dans le titre", &TFicheImpressionEmploi::RadioButton1TableauParMois, false, true,
         QStringLiteral("Options suspendues :\r\n  - semaine")},
        {"un tableau par mois, les deux", &TFicheImpressionEmploi::RadioButton1TableauParMois, true, true,
         QStringLiteral("Options suspendues :\r\n  - semaine\r\n  - réglette")},
        {"une grille pour la période, les deux", &TFicheImpressionEmploi::RadioButton1GrilleParPeriode, true, true, QString()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Without this the layout saved by the previous case would be the starting one, and the
        // click on it would change nothing.
        Reglages.Vider();
        Messages.clear();
        TFicheImpressionEmploi& fiche = Ouvrir();
        // The grid mode first (the default one grid for the period tells nothing).
        test::CocherCase(*fiche.RadioButton1GrilleOzmDifferent, true);
        // A reference to the dialog's live options, not a copy: the title is changed behind the
        // controls, and the layout change that follows reads these very values.
        TOptionsTitre& titre = fiche.OptionsEmploi().OptionsTitre;
        titre.AvecReglette = c.Reglette;
        titre.TexteTitre = QStringLiteral("<<Date>>") + (c.SemaineDansTitre ? QStringLiteral(" <<Semaine>>") : QString());
        // The text was assigned directly, so its tags have to be read again before the title can
        // say whether it holds the week. The assertion that follows makes sure the case really
        // starts from the state its row describes.
        titre.Analyse();
        ASSERT_EQ(titre.AvecSemaineDansTitre(), c.SemaineDansTitre);
        // Copied before the click, since titre refers to the live options and would show the new
        // text afterwards.
        const QString texte = titre.TexteTitre;
        test::CocherCase(*(fiche.*c.Radio), true);
        // Joining with a bar checks the number of messages too: two messages would give a string
        // with a bar in it, which no row expects, and none gives the empty string.
        EXPECT_EQ(Messages.join(u'|'), c.Attendu);
        // Told, not changed.
        EXPECT_EQ(titre.TexteTitre, texte);
        EXPECT_EQ(titre.AvecReglette, c.Reglette);
        Fermer();
    }
}

TEST_F(OptionsSuspenduesEssai, QuatreGrillesAvecRenvoisSousChaqueGrilleGardentLeChoixEtPreviennent)
{
    TFicheImpressionEmploi& fiche = Ouvrir();
    test::CocherCase(*fiche.RadioButton1GrilleParSemaine, true);
    test::CocherCase(*fiche.RadioButtonRenvoisGrille, true);
    // The starting point has to be notes under each grid; from another arrangement, going to four
    // grids would have nothing to suspend and the test would prove nothing.
    ASSERT_EQ(fiche.OptionsEmploi().GestionRenvois, TypeGestionRenvoisImp::impRenvoisSousBloc);
    Messages.clear();
    QComboBox& nombre = *fiche.ComboBoxNombreGrilleParPage;
    // The entry is looked up by the number of grids it carries, not by its place in the list.
    // findData gives -1 when there is no such entry, hence the check before it is chosen.
    const int quatre = nombre.findData(4);
    ASSERT_GE(quatre, 0);
    test::ChoisirDansLaListe(nombre, quatre);
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Options suspendues :\r\n  - renvois")});
    EXPECT_EQ(fiche.OptionsEmploi().NbGrillesMaxParPage, 4);
    // Here the suspended option does change, unlike the title's options: the notes go from under
    // each grid to after the page, and the button for the former choice is disabled so that it
    // cannot be picked again at four grids.
    EXPECT_EQ(fiche.OptionsEmploi().GestionRenvois, TypeGestionRenvoisImp::impRenvoisApresPage);
    EXPECT_FALSE(fiche.RadioButtonRenvoisGrille->isEnabled());
    // Already four: going to six tells nothing more.
    Messages.clear();
    const int six = nombre.findData(6);
    // Six grids may not be in the list; the check then has no object and is passed over instead of
    // failing.
    if (six >= 0) {
        test::ChoisirDansLaListe(nombre, six);
        EXPECT_TRUE(Messages.isEmpty());
    }
}

TEST_F(OptionsSuspenduesEssai, LeRecapitulatifCCCAVeutUneGrilleParPage)
{
    // The heading is given again with the CCCA word, so the message expected below is complete
    // whether or not a second loading keeps the words of the first.
    ASSERT_TRUE(Traductions.Charger(
        {{QStringLiteral("SupImpressionMsgOptionsIncompatiblesCorps1"), QStringLiteral("Options suspendues :")},
         {QStringLiteral("SupImpressionMsgOptionsIncompatiblesSuspendGroupementCCCA"), QStringLiteral("CCCA")}}));
    // Set before the opening: the group holding the recap is shown only when this parameter is on,
    // and the box could not be ticked otherwise.
    Monde.FBase.Base->ParametresConfiguration()->FActivationCFA = true;
    TFicheImpressionEmploi& fiche = Ouvrir();
    test::CocherCase(*fiche.CheckBoxImprimerRecapitulatifCCCA, true);
    // Ticking the recap is only preparation; what it may have said is dropped so that the next
    // comparison sees the change of grid count alone.
    Messages.clear();
    // One grid a page to two: the recap is told suspended, the choice kept.
    QComboBox& nombre = *fiche.ComboBoxNombreGrilleParPage;
    test::ChoisirDansLaListe(nombre, nombre.findData(2));
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Options suspendues :\r\n  - CCCA")});
    EXPECT_EQ(fiche.OptionsEmploi().NbGrillesMaxParPage, 2);
    // The recap's group leaves the page as soon as two grids share a page, while the count chosen
    // stays at 2: it is the recap that gives way, not the number of grids.
    EXPECT_FALSE(fiche.OptionsCCCA->isVisibleTo(fiche.Contenu));
    // Back to one grid, then a week a line: told again.
    test::ChoisirDansLaListe(nombre, nombre.findData(1));
    // Cleared after the return to one grid, so the message compared next can come only from the
    // change of layout.
    Messages.clear();
    test::CocherCase(*fiche.RadioButton1LigneParSemaine, true);
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Options suspendues :\r\n  - CCCA")});
    Fermer();
    // Put back once the dialog is closed, so that the parameter does not change under a dialog
    // still using it.
    Monde.FBase.Base->ParametresConfiguration()->FActivationCFA = false;
}

// Selected promotions: the diploma and one of its TD parts.
void SelectionnerDiplomeEtTD(TMondeEmploiEssai& AMonde)
{
    const test::TBaseGrillesEssai& b = AMonde.FBase;
    // The row number of the link between the diploma and its TD part. The list row added next
    // pairs the part with this link.
    const uint32_t relation = b.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(b.Classe6A, b.TD1);
    // Rows are appended while the selection below is replaced. A caller that goes through several
    // cases therefore lists the rows afresh beforehand, or the TD would be listed once more at
    // each turn.
    AMonde.FListes.Lignes[TypeListeImp::Promotions].push_back({b.TD1, relation});
    AMonde.FListes.Selections[TypeGenreListe::GL_Classe] = {b.Classe6A, b.TD1};
}

// Grouping by diploma imposes a filter of its own, then gives the former one back. The boxes start
// with the diploma's courses off and the TD and option courses on; grouping gives the diploma's
// courses plus the grouping flag; once it is unticked the filter is again TD plus options, with
// the diploma's courses still off.
TEST_F(OptionsSuspenduesEssai, RegrouperParDiplomeRemplaceLesAutresCasesDuFiltre)
{
    Monde.Genre = TypeGenreListe::GL_Classe;
    SelectionnerDiplomeEtTD(Monde);
    TFicheImpressionEmploi& fiche = Ouvrir(QStringLiteral("ImpDiplomeOZM"), {QStringLiteral("CLASSES"), QStringLiteral("GRILLEOZMNG")});
    // The box is offered only because the selection holds a TD part beside its diploma. Should
    // that stop being true, the clicks below would reach a hidden control.
    ASSERT_TRUE(fiche.CheckBoxRegrouperRessourcesMemeDiplome->isVisibleTo(fiche.Contenu));
    test::CocherCase(*fiche.CheckBoxPourDiplomeCoursDiplome, false);
    test::CocherCase(*fiche.CheckBoxPourDiplomeCoursTD, true);
    test::CocherCase(*fiche.CheckBoxPourDiplomeCoursOptions, true);
    Messages.clear();
    test::CocherCase(*fiche.CheckBoxRegrouperRessourcesMemeDiplome, true);
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Options suspendues :\r\n  - regroupés")});
    EXPECT_EQ(fiche.OptionsEmploi().FiltreCours, TypeOptionsFiltreCours(BitEnsembleImp(impAvecClassePourClasse) |
                                                                         BitEnsembleImp(impRegrouperRessourcesMemeClasse)));
    // Another data choice while grouped: the parts' availabilities are told left out.
    Messages.clear();
    test::CocherCase(*fiche.FrameChoixDonnees()->RadioButtonTout, true);
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Options suspendues :\r\n  - parties")});
    // Everything printed leaves the grouping out of reach: the selection brought back, the box
    // is unticked, and the boxes count again.
    EXPECT_FALSE(fiche.CheckBoxRegrouperRessourcesMemeDiplome->isVisible() &&
                 fiche.CheckBoxRegrouperRessourcesMemeDiplome->isEnabled());
    test::CocherCase(*fiche.FrameChoixDonnees()->RadioButtonSelection, true);
    test::CocherCase(*fiche.CheckBoxRegrouperRessourcesMemeDiplome, false);
    // The diploma's courses, which the grouping had put in the filter, are gone again: the filter
    // is rebuilt from the boxes, and their ticks were not touched while the grouping was on.
    EXPECT_EQ(fiche.OptionsEmploi().FiltreCours, TypeOptionsFiltreCours(BitEnsembleImp(impAvecPartiePourClasse) |
                                                                         BitEnsembleImp(impAvecOptionPourClasse)));
}

// "Regrouper par diplôme" is offered for selected promotions reaching beyond their diplomas,
// printed or written to PDF; ticked, it hides the other filter boxes; hidden, it groups nothing.
TEST_F(FicheImpressionEmploiEssai, RegrouperParDiplomeOffertSelonLaSelectionEtLaCible)
{
    using C = TypeChoixDonneesImp;
    const struct
    {
        const char* Nom;
        TypeGenreListe Genre;
        bool AvecTD;
        C Choix;
        TC Cible;
        bool Offert;
    } cas[] = {
        {"diplôme et TD sélectionnés, imprimante", TypeGenreListe::GL_Classe, true, C::impSelection, TC::impCibleImprimante, true},
        {"diplôme et TD sélectionnés, PDF", TypeGenreListe::GL_Classe, true, C::impSelection, TC::impCiblePDF, true},
        {"diplôme et TD sélectionnés, iCal", TypeGenreListe::GL_Classe, true, C::impSelection, TC::impCibleICAL, false},
        {"diplôme et TD, tout", TypeGenreListe::GL_Classe, true, C::impTout, TC::impCibleImprimante, false},
        {"diplôme seul sélectionné", TypeGenreListe::GL_Classe, false, C::impSelection, TC::impCibleImprimante, false},
        {"enseignants", TypeGenreListe::GL_Professeur, true, C::impSelection, TC::impCibleImprimante, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        Monde.Genre = c.Genre;
        // The rows are listed again for the kind just set, before the TD part is added to them;
        // this is also what keeps one case's extra row out of the next.
        Monde.ListerLignes();
        Monde.FListes.Selections.clear();
        if (c.AvecTD)
            SelectionnerDiplomeEtTD(Monde);
        else
            Monde.FListes.Selections[TypeGenreListe::GL_Classe] = {Monde.FBase.Classe6A};
        // Teachers get a selection as well, so that their case also opens on the selected
        // resources. It then shows that the kind, and not the want of a selection, withholds the
        // grouping.
        Monde.FListes.Selections[TypeGenreListe::GL_Professeur] = {Monde.FBase.Durand};
        Reglages.Vider();
        TFicheImpressionEmploi& fiche = Ouvrir(QStringLiteral("ImpDiplomeOZM"), {QStringLiteral("CLASSES"), QStringLiteral("GRILLEOZMNG")});
        TFrameImpGrilleChoixDonnees& choix = *fiche.FrameChoixDonnees();
        // Only "everything" needs a click: with a selection present the dialog opens on the
        // selection, as the assertion after this block verifies. The printer is likewise the
        // target it opens on.
        if (c.Choix == C::impTout) {
            test::CocherCase(*choix.RadioButtonTout, true);
        }
        ASSERT_EQ(choix.ChoixDonnees(), c.Choix);
        if (c.Cible == TC::impCiblePDF) {
            test::CocherCase(*fiche.FrameCible()->RBCiblePDF, true);
        } else if (c.Cible == TC::impCibleICAL) {
            test::CocherCase(*fiche.FrameCible()->RBCibleICAL, true);
        }
        ASSERT_EQ(fiche.FrameCible()->CibleCourante(), c.Cible);
        TSXSkinCheckBox& regrouper = *fiche.CheckBoxRegrouperRessourcesMemeDiplome;
        EXPECT_EQ(regrouper.isVisibleTo(fiche.Contenu), c.Offert);
        if (c.Offert) {
            test::CocherCase(regrouper, true);
        } else {
            // Out of reach means hidden or disabled. Either is accepted, since the user cannot
            // tick the box in either state.
            EXPECT_FALSE(regrouper.isVisible() && regrouper.isEnabled()) << "not offered, out of reach";
        }
        // Where the box was offered it has just been ticked, so the flag must be in the filter.
        // Elsewhere nothing was clicked, and the flag must not come from a default.
        const bool groupe = ContientImp(fiche.OptionsEmploi().FiltreCours, impRegrouperRessourcesMemeClasse);
        EXPECT_EQ(groupe, c.Offert);
        // Teachers have no filter panel at any time, and for iCalendar the panel is not this
        // test's concern. In the other cases the ticked grouping and the panel exclude each other,
        // so one is shown exactly when the other is not.
        if (c.Genre == TypeGenreListe::GL_Classe && c.Cible != TC::impCibleICAL) {
            EXPECT_EQ(fiche.PanelOptionsDiplome->isVisibleTo(fiche.Contenu), !c.Offert);
        }
        Fermer();
    }
}

TEST_F(FicheImpressionEmploiEssai, LOrdreDesGrillesEtLesRappelsSuiventLaDisposition)
{
    const struct
    {
        const char* Nom;
        TRadioDisposition Radio;
        bool OrdreSemaine, OrdreMois, LibelleSemaine;
    } cas[] = {
        {"une grille pour la période", &TFicheImpressionEmploi::RadioButton1GrilleParPeriode, false, false, false},
        {"une grille par semaine", &TFicheImpressionEmploi::RadioButton1GrilleParSemaine, true, false, false},
        {"une ligne par semaine", &TFicheImpressionEmploi::RadioButton1LigneParSemaine, false, false, true},
        {"un tableau par mois", &TFicheImpressionEmploi::RadioButton1TableauParMois, false, true, false},
    };
    // One dialog serves all the rows, unlike the tests that reopen for each case: a control shown
    // for one layout must also disappear when the next one is chosen.
    TFicheImpressionEmploi& fiche = Ouvrir();
    // Visibility is asked relative to the page throughout. isVisible would answer false for a
    // control on a tab that is not in front, whereas isVisibleTo tells whether it would show once
    // its page does.
    QWidget* page = fiche.Disposition;
    EXPECT_EQ(fiche.RBOrdGrilleSemaineParRessource->Caption(), QStringLiteral("Par enseignant"));
    // The calendar's reminder is for promotions and students.
    EXPECT_FALSE(fiche.CheckBoxCalendrierBasPage->isVisibleTo(page));
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::CocherCase(*(fiche.*c.Radio), true);
        EXPECT_EQ(fiche.RBOrdGrilleSemaineParSemaine->isVisibleTo(page), c.OrdreSemaine);
        EXPECT_EQ(fiche.RBOrdGrilleMoisParMois->isVisibleTo(page), c.OrdreMois);
        // One label serves both rows of order buttons, so it shows when either row does: with a
        // grid per week or a table per month, and with neither of the two other layouts.
        EXPECT_EQ(fiche.LabelOrdonner->isVisibleTo(page), c.OrdreSemaine || c.OrdreMois);
        EXPECT_EQ(fiche.CheckBoxLibSemaineEnNumero->isVisibleTo(page), c.LibelleSemaine);
    }
    // The two rows are apart: a month order leaves the layout's radio and the week order alone.
    test::CocherCase(*fiche.RBOrdGrilleMoisParMois, true);
    // The loop ended on the month layout, which is why its order button can be clicked here. Were
    // the order buttons and the layouts one exclusive group, this click would have unticked the
    // layout.
    EXPECT_TRUE(fiche.RadioButton1TableauParMois->Checked());
    EXPECT_TRUE(fiche.OptionsEmploi().OrdonnerParMois);
    EXPECT_FALSE(fiche.OptionsEmploi().OrdonnerParDomaine);
    Fermer();
    TFicheImpressionEmploi& rouverte = Ouvrir();
    // Each order is saved on its own: the month order comes back by month although the week order
    // comes back by resource.
    EXPECT_TRUE(rouverte.RBOrdGrilleMoisParMois->Checked());
    EXPECT_TRUE(rouverte.RBOrdGrilleSemaineParRessource->Checked());
    Fermer();
    // The kind is changed only between two dialogs: the open one was built for teachers, and the
    // calendar option and the caption "Par diplôme" need one opened on promotions.
    Monde.Genre = TypeGenreListe::GL_Classe;
    TFicheImpressionEmploi& promotions =
        Ouvrir(QStringLiteral("ImpDiplomeOZM"), {QStringLiteral("CLASSES"), QStringLiteral("GRILLEOZMNG")});
    test::CocherCase(*promotions.RadioButton1GrilleParSemaine, true);
    EXPECT_TRUE(promotions.CheckBoxCalendrierBasPage->isVisibleTo(promotions.Disposition));
    EXPECT_EQ(promotions.RBOrdGrilleSemaineParRessource->Caption(), QStringLiteral("Par diplôme"));
}

// Each row gives the kind, the two conditions (CFA parameter, week-per-line layout) and the groups
// that must then show. The CCCA group needs teachers, the parameter and another layout than a week
// a line; the reminder of components needs groupings and also disappears with a week a line; the
// filter panel goes by the kind alone.
TEST_F(FicheImpressionEmploiEssai, LesGroupesDOptionsSuiventLeGenreImprime)
{
    struct TCas
    {
        const char* Nom;
        TypeGenreListe Genre;
        QStringList Ids;
        bool CFA, LigneParSemaine;
        bool CCCA, Filtre, RangeeRegroupement, Rappel;
    };
    const QStringList enseignants{QStringLiteral("PROFESSEURS"), QStringLiteral("GRILLEOZMNG")};
    const QStringList groupes{QStringLiteral("GROUPES"), QStringLiteral("GRILLEOZMNG")};
    const QStringList classes{QStringLiteral("CLASSES"), QStringLiteral("GRILLEOZMNG")};
    const TCas cas[] = {
        {"enseignants d'un CFA", TypeGenreListe::GL_Professeur, enseignants, true, false, true, false, false, false},
        {"enseignants hors CFA", TypeGenreListe::GL_Professeur, enseignants, false, false, false, false, false, false},
        {"enseignants d'un CFA, une ligne par semaine", TypeGenreListe::GL_Professeur, enseignants, true, true, false, false,
         false, false},
        {"regroupements", TypeGenreListe::GL_Groupe, groupes, true, false, false, true, true, true},
        {"regroupements, une ligne par semaine", TypeGenreListe::GL_Groupe, groupes, false, true, false, true, true, false},
        {"promotions", TypeGenreListe::GL_Classe, classes, true, false, false, true, false, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Monde.Genre = c.Genre;
        // Written at each turn, true or false, so that no row inherits the value of the one
        // before.
        Monde.FBase.Base->ParametresConfiguration()->FActivationCFA = c.CFA;
        Reglages.Vider();
        // The same key is used for all the rows. It only names settings that have just been
        // emptied; what varies is the kind the world gives and the tab named in the ids.
        TFicheImpressionEmploi& fiche = Ouvrir(QStringLiteral("ImpEnseignantOZM"), c.Ids);
        if (c.LigneParSemaine) {
            test::CocherCase(*fiche.RadioButton1LigneParSemaine, true);
        }
        QWidget* page = fiche.Contenu;
        EXPECT_EQ(fiche.OptionsCCCA->isVisibleTo(page), c.CCCA);
        EXPECT_EQ(fiche.PanelOptionsDiplome->isVisibleTo(page), c.Filtre);
        // The grouping's own row lies within the filter panel, so it is expected only when the
        // panel itself shows: promotions have the panel without this row, groupings have both.
        EXPECT_EQ(fiche.CheckBoxPourRegroupementCoursComposantes->isVisibleTo(page), c.Filtre && c.RangeeRegroupement);
        EXPECT_EQ(fiche.CheckBoxPourTDCoursDiplome->isVisibleTo(page), c.Filtre);
        EXPECT_EQ(fiche.OptionsRegroupement->isVisibleTo(page), c.Rappel);
        Fermer();
    }
    Monde.FBase.Base->ParametresConfiguration()->FActivationCFA = false;
}

// Two runs of the same printout, first without the recap and then with it. The figures are asked
// of the world during the run, so the list of teachers asked about shows whether the option really
// reached the report.
TEST_F(FicheImpressionEmploiEssai, LeRecapitulatifCCCAPrendLesChiffresDesEnseignantsImprimes)
{
    Monde.FBase.Base->ParametresConfiguration()->FActivationCFA = true;
    for (const bool recap : {false, true}) {
        SCOPED_TRACE(recap ? "avec le récapitulatif" : "sans le récapitulatif");
        Reglages.Vider();
        Monde.ProfsCFA.clear();
        // The printer keeps its jobs from one run to the next; emptied here, it must hold exactly
        // one after each print.
        Monde.FImprimante.Travaux.clear();
        TFicheImpressionEmploi& fiche = Ouvrir();
        ASSERT_TRUE(fiche.OptionsCCCA->isVisibleTo(fiche.Contenu));
        test::CocherCase(*fiche.CheckBoxImprimerRecapitulatifCCCA, recap);
        // The cumulative option has a meaning only within the recap, so it can be ticked only
        // while the recap is.
        EXPECT_EQ(fiche.CheckBoxAvecCumulDebutAnnee->isEnabled(), recap);
        // False prints for real, true would open the preview. Both go through the same launch.
        fiche.ApercuOuImprimer(false);
        ASSERT_EQ(Monde.FImprimante.Travaux.size(), 1u);
        // Durand and Martin printed: their figures under their grids, or nobody's.
        std::sort(Monde.ProfsCFA.begin(), Monde.ProfsCFA.end());
        // std::unique removes neighbouring duplicates only, hence the sort just before. A teacher
        // asked about for several grids then counts once, and the total is the number of teachers
        // printed.
        Monde.ProfsCFA.erase(std::unique(Monde.ProfsCFA.begin(), Monde.ProfsCFA.end()), Monde.ProfsCFA.end());
        EXPECT_EQ(Monde.ProfsCFA.size(), recap ? 2u : 0u);
        Fermer();
    }
    Monde.FBase.Base->ParametresConfiguration()->FActivationCFA = false;
}

TEST_F(FicheImpressionEmploiEssai, LesCasesDuFiltreDesPartiesEtDesComposantesFontLeFiltre)
{
    Monde.Genre = TypeGenreListe::GL_Groupe;
    TFicheImpressionEmploi& fiche = Ouvrir(QStringLiteral("ImpGroupeOZM"), {QStringLiteral("GROUPES"), QStringLiteral("GRILLEOZMNG")});
    // The boxes are all cleared first, whatever their defaults, so that the filter is empty and
    // each flag found later comes from a box this test ticked.
    for (TSXSkinCheckBox* c : {fiche.CheckBoxPourDiplomeCoursDiplome, fiche.CheckBoxPourDiplomeCoursTD,
                               fiche.CheckBoxPourDiplomeCoursOptions, fiche.CheckBoxPourTDCoursDiplome,
                               fiche.CheckBoxPourTDCoursPartiesLies, fiche.CheckBoxPourOptionCoursDiplome,
                               fiche.CheckBoxPourOptionCoursPartiesLies, fiche.CheckBoxPourRegroupementCoursComposantes})
        test::CocherCase(*c, false);
    ASSERT_EQ(fiche.OptionsEmploi().FiltreCours, TypeOptionsFiltreCours(0));
    test::CocherCase(*fiche.CheckBoxPourRegroupementCoursComposantes, true);
    test::CocherCase(*fiche.CheckBoxPourTDCoursPartiesLies, true);
    test::CocherCase(*fiche.CheckBoxPourOptionCoursDiplome, true);
    // Three boxes give three flags and nothing else: components for a grouping, linked parts for a
    // TD, the diploma's courses for an option. Comparing the whole set also catches a box wired to
    // the wrong flag or to two.
    EXPECT_EQ(fiche.OptionsEmploi().FiltreCours,
              TypeOptionsFiltreCours(BitEnsembleImp(impAvecComposantePourGroupe) | BitEnsembleImp(impAvecPartiePourPartie) |
                                     BitEnsembleImp(impAvecClassePourOption)));
    test::CocherCase(*fiche.CheckBoxListeComposant, true);
    EXPECT_TRUE(fiche.OptionsEmploi().AvecCompositionRegroupements);
    // Kept with the settings: the frames made at the showing do not wipe the saved filter.
    Fermer();
    TFicheImpressionEmploi& rouverte =
        Ouvrir(QStringLiteral("ImpGroupeOZM"), {QStringLiteral("GROUPES"), QStringLiteral("GRILLEOZMNG")});
    EXPECT_TRUE(rouverte.CheckBoxPourTDCoursPartiesLies->Checked());
    // A box left off is checked as well as the ticked ones: a filter reset to its defaults at the
    // opening could otherwise pass for the saved one.
    EXPECT_FALSE(rouverte.CheckBoxPourTDCoursDiplome->Checked());
    EXPECT_TRUE(rouverte.CheckBoxListeComposant->Checked());
}

TEST_F(FicheImpressionEmploiEssai, LeTableauParMoisSePeriodeParMois)
{
    TFicheImpressionEmploi& fiche = Ouvrir();
    EXPECT_TRUE(fiche.FrameDomaine()->isVisibleTo(&fiche));
    EXPECT_FALSE(fiche.DomaineMoisImp->isVisibleTo(&fiche));
    // Weeks 1 to 4 printed: the months they touch are the month layout's.
    const TypeDomaineMensuel couverts = fiche.OptionsEmploi().GetDomaineActif().MoisCouverts(Monde.PremierJour());
    // An empty set would make the comparisons below hold for no reason, and there would be no
    // month to click out.
    ASSERT_FALSE(couverts.EstVide());
    EXPECT_EQ(fiche.OptionsEmploi().MoisActifs, couverts);
    test::CocherCase(*fiche.RadioButton1TableauParMois, true);
    EXPECT_FALSE(fiche.FrameDomaine()->isVisibleTo(&fiche));
    EXPECT_TRUE(fiche.DomaineMoisImp->isVisibleTo(&fiche));
    // The counter changes from weeks to months along with the editor, so it must show the number
    // of months covered, not the number of weeks they came from.
    EXPECT_EQ(fiche.PanelCompteurMois->text(), QString::number(couverts.NombreMois()));
    // Two months chosen in the editor.
    TypeDomaineMensuel deux;
    // Bit m stands for month m, so bit 0 is not used: months 1 and 2 give 2 | 4 = 6. The highest
    // month tried below, 13, still fits in the 16 bits.
    deux.FBits = uint16_t((1u << 1) | (1u << 2));
    TSXSkinMoisDomaine& mois = fiche.DomaineMoisImp->PanelMois();
    ASSERT_TRUE(mois.isVisible());
    // A press on a chosen month takes it out, on another puts it in, and the drag carries the
    // change over the months it crosses: the months covered clicked out one by one, then months 1
    // and 2 swept in.
    const auto tirer = [&mois](int32_t ADe, int32_t AA) {
        // The mouse is aimed at the centre of a month's rectangle, so the month has to lie at
        // least partly within the widget. A failed ASSERT leaves the lambda only, not the test
        // around it.
        ASSERT_FALSE((mois.RectMois(ADe) & mois.rect()).isEmpty()) << "month " << ADe << " not on show";
        ASSERT_FALSE((mois.RectMois(AA) & mois.rect()).isEmpty()) << "month " << AA << " not on show";
        const QPoint depart = mois.RectMois(ADe).center(), arrivee = mois.RectMois(AA).center();
        QTest::mousePress(&mois, Qt::LeftButton, {}, depart);
        // The move is built by hand because it must carry the left button as held down. A move has
        // no button of its own, hence NoButton as its cause and LeftButton in the state; without
        // the latter it would be a plain hover and not a drag.
        QMouseEvent glisse(QEvent::MouseMove, arrivee, mois.mapToGlobal(arrivee), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&mois, &glisse);
        QTest::mouseRelease(&mois, Qt::LeftButton, {}, arrivee);
        QApplication::processEvents();
    };
    for (uint32_t m = 1; m <= 13; ++m) {
        // couverts is a copy taken before the clicks, so it does not shrink while the months are
        // taken out, and each month covered is clicked exactly once. A month not covered is left
        // alone, as a click would put it in.
        if (couverts.Contient(m)) {
            tirer(int32_t(m), int32_t(m));
        }
    }
    ASSERT_TRUE(fiche.DomaineMoisImp->Mois().EstVide());
    EXPECT_EQ(fiche.PanelCompteurMois->text(), QStringLiteral("0"));
    // The sweep starts on a month that is out, so it puts months in: pressing on 1 and releasing
    // on 2 gives the set {1, 2} and a count of 2.
    tirer(1, 2);
    EXPECT_EQ(fiche.OptionsEmploi().MoisActifs, deux);
    EXPECT_EQ(fiche.PanelCompteurMois->text(), QStringLiteral("2"));
    // Back to the weeks.
    test::CocherCase(*fiche.RadioButton1GrilleParSemaine, true);
    EXPECT_TRUE(fiche.FrameDomaine()->isVisibleTo(&fiche));
    EXPECT_FALSE(fiche.PanelCompteurMois->isVisibleTo(&fiche));
}

TEST_F(FicheImpressionEmploiEssai, LArbreDesContenusSuitLeGenreEtLaDispositionEtEcritLeRendu)
{
    struct TCas
    {
        const char* Nom;
        TypeGenreListe Genre;
        const char* Cle;
        QStringList Ids;
    };
    const TCas cas[] = {
        {"enseignants", TypeGenreListe::GL_Professeur, "ImpEnseignantOZM", {QStringLiteral("PROFESSEURS"), QStringLiteral("GRILLEOZMNG")}},
        {"salles", TypeGenreListe::GL_Salle, "ImpSalleOZM", {QStringLiteral("SALLES"), QStringLiteral("GRILLEOZMNG")}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Monde.Genre = c.Genre;
        Reglages.Vider();
        TFicheImpressionEmploi& fiche = Ouvrir(QString::fromLatin1(c.Cle), c.Ids);
        const bool salles = c.Genre == TypeGenreListe::GL_Salle;
        {
            // This reference is confined to the block, and the rendering choices are asked for
            // again after the layout changes, since the tree is then filled afresh with other
            // nodes.
            const TImpChoixRenduClient& choix = *fiche.ChoixRendu();
            // The printed kind is "the others" of its courses.
            EXPECT_EQ(choix.LabelsTree().value(choix.FAffProf) == QStringLiteral("Autres enseignants"), !salles);
            EXPECT_EQ(choix.LabelsTree().value(choix.FAffSalle) == QStringLiteral("Autres salles"), salles);
            // An index of zero or more means that the content has a node in the tree, and -1 that
            // it has none in this layout.
            EXPECT_GE(choix.FAffRegroupement, 0);
            EXPECT_GE(choix.FAffDateSeance, 0) << "one grid for the period shows the lesson date";
        }
        // A week a grid: the lesson date goes.
        test::CocherCase(*fiche.RadioButton1GrilleParSemaine, true);
        const TImpChoixRenduClient& choix = *fiche.ChoixRendu();
        EXPECT_EQ(choix.FAffDateSeance, -1);
        // A node clicked is in the rendering at once.
        TRenduCoursOV& rendu = fiche.OptionsEmploi().RenduCoursOV();
        // The state is read before the click, because the default differs with the kind and its
        // settings: the test expects it reversed, not a fixed value.
        const bool matiere = rendu.Matiere.Actif;
        TNoeudArbre* noeudMatiere = fiche.VCLTreeControl1->GetNoeudParIdent(choix.FAffMatiere);
        ASSERT_TRUE(noeudMatiere);
        test::CliquerNoeud(*fiche.VCLTreeControl1, *noeudMatiere);
        EXPECT_EQ(rendu.Matiere.Actif, !matiere);
        Fermer();
    }
}

// The switch to students happens at the opening. It needs students selected and an ordinary grid:
// with the publication id the selected students are ignored and the promotions stay. When it
// happens, the kind, the settings tree and the caption all change together.
TEST_F(FicheImpressionEmploiEssai, LesEtudiantsSelectionnesDesPromotionsSImprimentSousLeursReglages)
{
    struct TCas
    {
        const char* Nom;
        bool Selectionnes;
        QStringList Ids;
        bool Etudiants;
    };
    const QStringList grille{QStringLiteral("CLASSES"), QStringLiteral("GRILLEOZMNG")};
    const QStringList publication{QStringLiteral("CLASSES"), QStringLiteral("GRILLEOZMNG"), QStringLiteral("PUBLIHTML")};
    const TCas cas[] = {
        {"étudiants sélectionnés", true, grille, true},
        {"aucun étudiant sélectionné", false, grille, false},
        {"publication des promotions", true, publication, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Monde.Genre = TypeGenreListe::GL_Classe;
        Monde.EtudiantsSelectionnes = c.Selectionnes;
        Monde.CleDemandee.clear();
        Reglages.Vider();
        // Both trees are emptied, because the end of each case looks for the saved tab in one of
        // them and for its absence in the other; a value left from the case before would mislead
        // both checks.
        Monde.ReglagesEtudiants.Vider();
        TFicheImpressionEmploi& fiche = Ouvrir(QStringLiteral("ImpDiplomeOZM"), c.Ids);
        EXPECT_EQ(fiche.GenreListe(), c.Etudiants ? TypeGenreListe::GL_Eleve : TypeGenreListe::GL_Classe);
        // Addresses are compared, not contents: two empty trees would look alike, and what matters
        // is which one the dialog will write to.
        EXPECT_EQ(fiche.OptionsFiche(), c.Etudiants ? &Monde.ReglagesEtudiants : &Reglages);
        EXPECT_EQ(Monde.CleDemandee, c.Etudiants ? QStringLiteral("ImpEtudiantOZM") : QString());
        if (c.Etudiants) {
            EXPECT_EQ(fiche.GenreImp(), TypeGenreRessourceGrilleImp::EleveImp);
            EXPECT_EQ(fiche.Caption(), QStringLiteral("Impression des emplois du temps des étudiants"));
        }
        Fermer();
        // The settings go back under the key printed.
        EXPECT_EQ(Monde.ReglagesEtudiants.Get(QStringLiteral("NumeroOngletFiche"), int32_t(-1)) >= 0, c.Etudiants);
        EXPECT_EQ(Reglages.Get(QStringLiteral("NumeroOngletFiche"), int32_t(-1)) >= 0, !c.Etudiants);
    }
}

TEST_F(FicheImpressionEmploiEssai, LaGestionDesParametresDImpressionSOuvreSurLesReglagesEcrits)
{
    // The dialog before the arrow is opened first and the argument evaluated afterwards, so
    // Fiche.get() is already the dialog just opened. Without the access right its button must not
    // show.
    EXPECT_FALSE(Ouvrir().ButtonFormatImp->isVisibleTo(Fiche.get()));
    Fermer();
    Reglages.Vider();
    TFicheImpressionEmploi& fiche =
        Ouvrir(QStringLiteral("ImpEnseignantOZM"), {QStringLiteral("PROFESSEURS"), QStringLiteral("GRILLEOZMNG")}, true);
    ASSERT_TRUE(fiche.ButtonFormatImp->isVisibleTo(&fiche));
    test::CliquerOnglet(*fiche.PageControl1, 2);
    bool format = false;
    int32_t ongletEcrit = -1;
    test::TPiloteBoites pilote;
    // The step is prepared before the click, since the click does not return while the format
    // dialog is open. It runs in the meantime and fills in the local variables, which are read
    // once the click is over.
    pilote.Puis([&](QWidget& ABoite) {
        format = dynamic_cast<TFicheFormatImpression*>(&ABoite) != nullptr;
        // The settings were written before the format dialog read them.
        ongletEcrit = Reglages.Get(QStringLiteral("NumeroOngletFiche"), int32_t(-1));
        // Putting the box away lets the click return. Nothing was validated in it, so the print
        // dialog has nothing to reload.
        ABoite.hide();
    });
    test::CliquerBouton(*fiche.ButtonFormatImp);
    EXPECT_TRUE(format);
    EXPECT_EQ(ongletEcrit, 2);
    // Nothing reloaded: the dialog goes on as it was.
    EXPECT_TRUE(fiche.isVisible());
    // The tab chosen before the click is still in front: had the settings been reloaded or the
    // dialog rebuilt, only the saved value could have brought it back.
    EXPECT_EQ(fiche.PageControl1->currentIndex(), 2);
}

TEST_F(FicheImpressionEmploiEssai, LeTitreDesGrillesOffreLesBalisesDeLAffichageImprime)
{
    // The catalogue names the dialog after the tab and the display: the title takes the tags of
    // the display's grids, and its default names the printed resource and its weeks (the tags
    // are words of the language module).
    test::TTraductionsEssai traductions;
    // Loaded before the first opening, because the default title is made at the opening from the
    // tags these words name.
    ASSERT_TRUE(ChargerMotsDesBalises(traductions));
    const struct
    {
        TypeGenreListe Genre;
        const char* Cle;
        QStringList Ids;
    } cas[] = {
        {TypeGenreListe::GL_Professeur, "ImpEnseignantOZM", {QStringLiteral("PROFESSEURS"), QStringLiteral("GRILLEOZMNG")}},
        {TypeGenreListe::GL_Salle, "ImpSalleOZM", {QStringLiteral("SALLES"), QStringLiteral("GRILLEOZMNG")}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cle);
        Monde.Genre = c.Genre;
        Reglages.Vider();
        TFicheImpressionEmploi& fiche = Ouvrir(QString::fromLatin1(c.Cle), c.Ids);
        const TOptionsTitre& titre = fiche.OptionsEmploi().OptionsTitre;
        // The display is the second id given to the dialog, the first being the tab. The tags
        // offered depend on it, so it must have reached the title's options before the default
        // text was made.
        EXPECT_EQ(titre.AffichageCourant, QStringLiteral("GRILLEOZMNG"));
        EXPECT_GE(titre.BalisesTitre.NombreDeBalises(), 1);
        EXPECT_TRUE(titre.AvecNomDansTitre) << titre.TexteTitre.toStdString();
        EXPECT_TRUE(titre.AvecDateDansTitre()) << titre.TexteTitre.toStdString();
        Fermer();
    }
}

// Each right governs its own target and no other: taking away printing removes the printer alone
// and leaves PDF, e-mail and iCalendar, taking away mailing removes e-mail only, and the same goes
// for iCalendar.
TEST_F(FicheImpressionEmploiEssai, LesCiblesOffertesSuiventLesDroitsEtLeGenre)
{
    struct TCas
    {
        const char* Nom;
        TypeGenreListe Genre;
        bool Impression, Mail, ICal;
        QStringList Ids;
        bool Imprimante, PDF, Email, CibleICAL;
    };
    const QStringList grille{QStringLiteral("PROFESSEURS"), QStringLiteral("GRILLEOZMNG")};
    const QStringList classes{QStringLiteral("CLASSES"), QStringLiteral("GRILLEOZMNG")};
    const QStringList salles{QStringLiteral("SALLES"), QStringLiteral("GRILLEOZMNG")};
    const TCas cas[] = {
        {"enseignants, tous les droits", TypeGenreListe::GL_Professeur, true, true, true, grille, true, true, true, true},
        {"enseignants sans l'iCal", TypeGenreListe::GL_Professeur, true, true, false, grille, true, true, true, false},
        {"enseignants sans l'envoi de mails", TypeGenreListe::GL_Professeur, true, false, true, grille, true, true, false, true},
        {"promotions, tous les droits", TypeGenreListe::GL_Classe, true, true, true, classes, true, true, true, true},
        // Rooms are mailed to the people responsible for them.
        {"salles, tous les droits", TypeGenreListe::GL_Salle, true, true, true, salles, true, true, true, true},
        {"sans droit d'impression", TypeGenreListe::GL_Professeur, false, true, true, grille, false, true, true, true},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Monde.Genre = c.Genre;
        // The three rights are written at each turn, so a right withheld in one row does not stay
        // withheld in the next. They are set before the opening, when the targets are made.
        Monde.FDroits.ActivationImpressions = c.Impression;
        Monde.FDroits.ActivationEnvoiMails = c.Mail;
        Monde.FDroits.ActivationExportOzmEnICal = c.ICal;
        Reglages.Vider();
        TFicheImpressionEmploi& fiche = Ouvrir(QStringLiteral("ImpEnseignantOZM"), c.Ids);
        TFrameImpGrilleCible& cible = *fiche.FrameCible();
        EXPECT_EQ(cible.RBCibleImprimante->isVisibleTo(&cible), c.Imprimante);
        EXPECT_EQ(cible.RBCiblePDF->isVisibleTo(&cible), c.PDF);
        EXPECT_EQ(cible.RBCibleEmail->isVisibleTo(&cible), c.Email);
        EXPECT_EQ(cible.RBCibleICAL->isVisibleTo(&cible), c.CibleICAL);
        // The frame for the mails' header exists only when the e-mail target is offered. Code that
        // reaches for it has to allow for a null pointer.
        EXPECT_EQ(fiche.FrameEnTeteEmail() != nullptr, c.Email);
        Fermer();
    }
}

TEST_F(FicheImpressionEmploiEssai, UnEnvoiDeMailsAnnuleNImprimeRienEtLaisseLesOptions)
{
    Monde.FDroits.ActivationEnvoiMails = true;
    TFicheImpressionEmploi& fiche = Ouvrir();
    test::CocherCase(*fiche.FrameCible()->RBCibleEmail, true);
    ASSERT_EQ(fiche.FrameCible()->CibleCourante(), TC::impCibleMail);
    // The mails' tab shows for the e-mail target, with the teachers' texts.
    EXPECT_TRUE(fiche.PageControl1->isTabVisible(fiche.PageControl1->indexOf(fiche.ParametresEmail)));
    EXPECT_EQ(fiche.ButtonImprimer->Caption(), QStringLiteral("Imprimer / Mailer"));
    // A cast to a reference throws when the target is of another class, so a wrong target fails
    // the test at once rather than through a null pointer later.
    auto& mail = dynamic_cast<TCibleMailImprimanteOV&>(*fiche.Cibles()->GetCible(TC::impCibleMail));
    EXPECT_EQ(mail.OptionsEmailOV().TextesAffiches().Objet, QStringLiteral("Votre emploi du temps"));
    EXPECT_EQ(mail.OptionsEmailOV().DestinatairesDisponibles, BitDestinataire(impDestProfesseur));
    // Kept by value, as a run may adapt the mailing mode to itself; after a cancelled choice it
    // must be what it was.
    const TypeModeEmail mode = mail.OptionsEmailOV().Mode;
    bool lance = false;
    // The hook is called once a launch has begun. If the flag stays false, the mail dialog was
    // answered before anything was launched.
    fiche.PendantLancement = [&] { lance = true; };
    test::TDialogueEmailEnregistreur dialogue;
    // False stands for the user cancelling. The run must then end there: no launch, no job at the
    // printer, the dialog still open and its outcome not marked as successful.
    dialogue.Reponse = [](TOptionsEmailOV&) { return false; };
    Monde.Dialogue = &dialogue;
    fiche.ApercuOuImprimer(false);
    // The recorder belongs to this test while the world is the fixture's, so the pointer is taken
    // back as soon as the run is over.
    Monde.Dialogue = nullptr;
    EXPECT_EQ(dialogue.Appels, 1) << "mailing asks whom to mail first";
    EXPECT_TRUE(dialogue.Demande.ImpressionPermise);
    EXPECT_TRUE(dialogue.Demande.AvecOptionTexteImpression) << "teachers' paper copies may name them";
    EXPECT_FALSE(dialogue.Demande.AvecSelectionProfesseurs);
    EXPECT_FALSE(lance);
    EXPECT_EQ(mail.OptionsEmailOV().Mode, mode);
    EXPECT_TRUE(Monde.FImprimante.Travaux.empty());
    EXPECT_TRUE(fiche.isVisible());
    EXPECT_FALSE(fiche.DeroulementOK());
}

// The kinds each printout offers to "Imprimer/Mailer" and how it is asked: a teacher himself,
// a room's managers (no "A l'attention de" on rooms' copies), the other addresses once the
// program lets them be typed.
TEST_F(FicheImpressionEmploiEssai, ChaqueGenreOffreSesDestinatairesAuDialogueDEnvoi)
{
    const TypeEmailDestinatairesImp autres = BitDestinataire(impDestAutre);
    const struct
    {
        const char* Nom;
        TypeGenreListe Genre;
        QString Cle, Onglet;
        // Two sets, because what is offered is wider than what is ticked: a teacher's printout
        // offers the teacher and the other addresses, but only the teacher is chosen at first.
        TypeEmailDestinatairesImp Offerts, Choisis;
        bool TexteImpression;
    } cas[] = {
        {"enseignants", TypeGenreListe::GL_Professeur, QStringLiteral("ImpEnseignantOZM"), QStringLiteral("PROFESSEURS"),
         TypeEmailDestinatairesImp(BitDestinataire(impDestProfesseur) | autres), BitDestinataire(impDestProfesseur), true},
        {"salles", TypeGenreListe::GL_Salle, QStringLiteral("ImpSalleOZM"), QStringLiteral("SALLES"),
         TypeEmailDestinatairesImp(BitDestinataire(impDestResponsableSalle) | autres),
         BitDestinataire(impDestResponsableSalle), false},
    };
    Monde.FDroits.ActivationEnvoiMails = true;
    test::TDialogueEmailEnregistreur dialogue;
    TypeEmailDestinatairesImp offerts = 0, choisis = 0;
    // The sets are copied out while the dialog is being answered, as this is the moment they are
    // as the user would find them. Answering false keeps anything from being sent or printed.
    dialogue.Reponse = [&](TOptionsEmailOV& AOptions) {
        offerts = AOptions.DestinatairesDisponibles;
        choisis = AOptions.Destinataires;
        return false;
    };
    Monde.Dialogue = &dialogue;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        Monde.Genre = c.Genre;
        Reglages.Vider();
        TFicheImpressionEmploi& fiche = Ouvrir(c.Cle, {c.Onglet, QStringLiteral("GRILLEOZMNG")});
        test::CocherCase(*fiche.FrameCible()->RBCibleEmail, true);
        ASSERT_EQ(fiche.FrameCible()->CibleCourante(), TC::impCibleMail);
        // One recorder serves both cases, so its count starts again from zero for each.
        dialogue.Appels = 0;
        fiche.ApercuOuImprimer(false);
        EXPECT_EQ(dialogue.Appels, 1);
        EXPECT_EQ(offerts, c.Offerts);
        EXPECT_EQ(choisis, c.Choisis);
        EXPECT_EQ(dialogue.Demande.AvecOptionTexteImpression, c.TexteImpression);
        // The address is compared: the mail dialog must work on the e-mail options shared by the
        // program, not on a copy whose changes would be lost.
        EXPECT_EQ(dialogue.Demande.Carnet, &Monde.Communes.OptionsEmail());
        Fermer();
    }
    Monde.Dialogue = nullptr;
}

// Mailing promotions: each printed class's teaching team, with its TD parts' teachers when their
// courses print with it, is what the mail dialog offers and what the teachers' copies go to.
TEST_F(FicheImpressionEmploiEssai, UnEnvoiDeMailsDesPromotionsOffreLEquipeDeChaqueClasse)
{
    const struct
    {
        const char* Nom;
        bool AvecTD;
        // The team expected follows the courses printed: Durand alone for the promotion's own
        // courses, Durand and Martin once the TD courses print with them.
        std::vector<uint32_t> Equipe;
    } cas[] = {
        {"les cours de la promotion", false, {Monde.FBase.Durand}},
        {"avec les cours de ses TD", true, {Monde.FBase.Durand, Monde.FBase.Martin}},
    };
    Monde.FDroits.ActivationEnvoiMails = true;
    Monde.AvecEquipes = true;
    Monde.Genre = TypeGenreListe::GL_Classe;
    Monde.FListes.Selections[TypeGenreListe::GL_Classe] = {Monde.FBase.Classe6A};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        Reglages.Vider();
        TFicheImpressionEmploi& fiche = Ouvrir(QStringLiteral("ImpDiplomeOZM"), {QStringLiteral("CLASSES"), QStringLiteral("GRILLEOZMNG")});
        test::CocherCase(*fiche.FrameCible()->RBCibleEmail, true);
        ASSERT_EQ(fiche.FrameCible()->CibleCourante(), TC::impCibleMail);
        // The filter is set through its box before the run, because the teams are worked out when
        // the print is asked for, from the filter in force at that moment.
        test::CocherCase(*fiche.CheckBoxPourDiplomeCoursTD, c.AvecTD);
        ASSERT_EQ(ContientImp(fiche.OptionsEmploi().FiltreCours, impAvecPartiePourClasse), c.AvecTD);
        auto& mail = dynamic_cast<TCibleMailImprimanteOV&>(*fiche.Cibles()->GetCible(TC::impCibleMail));
        test::TDialogueEmailEnregistreur dialogue;
        // The teams as the dialog receives them, before the user changes anything.
        std::map<uint32_t, std::vector<uint32_t>> offertes;
        dialogue.Reponse = [&](TOptionsEmailOV& AOptions) {
            // Copied, not referred to: the teams are compared after the run with those left in the
            // options, and a reference would compare the map with itself.
            offertes = AOptions.TableRessourceProfsSelectionnes;
            return false;
        };
        Monde.Dialogue = &dialogue;
        fiche.ApercuOuImprimer(false);
        Monde.Dialogue = nullptr;
        ASSERT_EQ(dialogue.Appels, 1);
        EXPECT_TRUE(dialogue.Demande.AvecSelectionProfesseurs) << "the teachers are chosen per class for promotions";
        ASSERT_TRUE(dialogue.Demande.Descriptions);
        EXPECT_TRUE(dialogue.Demande.Descriptions(Monde.FBase.Classe6A).Active);
        EXPECT_EQ(offertes, mail.OptionsEmailOV().TableRessourceProfsSelectionnes) << "a cancelled choice leaves the teams";
        const auto& equipes = mail.OptionsEmailOV().TableRessourceProfsSelectionnes;
        // Checked before at(), which throws for a missing key: a class without a team then fails
        // with a clear message.
        ASSERT_EQ(equipes.count(Monde.FBase.Classe6A), 1u);
        std::vector<uint32_t> equipe = equipes.at(Monde.FBase.Classe6A);
        // The order of the teachers in a team is not part of what is tested, so both lists are
        // sorted before they are compared.
        std::sort(equipe.begin(), equipe.end());
        std::vector<uint32_t> attendue = c.Equipe;
        std::sort(attendue.begin(), attendue.end());
        EXPECT_EQ(equipe, attendue);
        Fermer();
    }
}

// From a course's grid (or a booking request's), the dialog prints the resource the grid shows,
// alone, with the settings of its kind; a grid showing none leaves nothing to print.
TEST_F(FicheImpressionEmploiEssai, UneGrilleDeCoursImprimeLaRessourceQuElleMontre)
{
    // The title's tags are words of the language module: its default names the printed resource.
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(ChargerMotsDesBalises(traductions));
    const struct
    {
        const char* Nom;
        TypeGenreListe Genre;
        QString Onglet;
        // The resources the grid shows, in its order. In the first row Martin comes before Durand,
        // and Martin alone is expected: the first one is printed and the rest left out.
        std::vector<uint32_t> Ressources;
        QString Cle, Imprime, Absent;
    } cas[] = {
        {"grille d'un cours, enseignant", TypeGenreListe::GL_Cours, QStringLiteral("COURS"),
         {Monde.FBase.Martin, Monde.FBase.Durand}, QStringLiteral("ImpEnseignantOZM"), QStringLiteral("Martin"),
         QStringLiteral("Durand")},
        {"grille d'une demande, salle", TypeGenreListe::GL_DemandeReservation, QStringLiteral("DEMANDE"),
         {Monde.FBase.Labo}, QStringLiteral("ImpSalleOZM"), QStringLiteral("Labo"), QStringLiteral("101")},
        {"grille sans ressource", TypeGenreListe::GL_Cours, QStringLiteral("COURS"), {}, QString(), QString(), QString()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        Monde.Genre = c.Genre;
        // Set before the opening, when the dialog reads what the grid shows and takes the kind,
        // the settings key and the name from it.
        Monde.RessourcesGrille = c.Ressources;
        Monde.CleDemandee.clear();
        // The world hands one tree for every key: each kind starts from its defaults.
        Monde.ReglagesEtudiants.Vider();
        Reglages.Vider();
        TFicheImpressionEmploi& fiche =
            Ouvrir(QStringLiteral("ImpAucunePropriete"), {c.Onglet, QStringLiteral("GRILLEOZMNG")});
        if (c.Ressources.empty()) {
            EXPECT_FALSE(fiche.StrAucuneDonnee().isEmpty());
            Fermer();
            // With no resource there is no kind, no settings key and no page to check, so the case
            // ends once the dialog has said that it has nothing to print.
            continue;
        }
        EXPECT_TRUE(fiche.StrAucuneDonnee().isEmpty());
        // The key given at the opening is not a resource's; the dialog asks the world for the one
        // that goes with what it found, for example "ImpSalleOZM" for a room shown by a booking
        // request.
        EXPECT_EQ(Monde.CleDemandee, c.Cle) << "the settings of the resource's kind";
        EXPECT_TRUE(fiche.PanelNomRessourceCoursCourant->isVisibleTo(&fiche));
        EXPECT_TRUE(fiche.PanelNomRessourceCoursCourant->text().contains(c.Imprime, Qt::CaseInsensitive))
            << fiche.PanelNomRessourceCoursCourant->text().toStdString();
        EXPECT_FALSE(fiche.FrameChoixDonnees()->isVisibleTo(&fiche));
        test::TCibleEnregistreuse pages(*fiche.Rapport());
        // The recorder stands in for the printer's target, so the pages are kept as drawn and
        // their texts can be read.
        fiche.Rapport()->SetCibleRapport(&pages, TC::impCibleImprimante);
        fiche.ApercuOuImprimer(false);
        // The report must let go of the recorder before the end of this turn, where pages is
        // destroyed while the dialog and its report are still there to be closed.
        fiche.Rapport()->SetCibleRapport(nullptr, TC::impCibleImprimante);
        // An ASSERT, because the first page is read just after: with no page at all the index
        // would be out of range.
        ASSERT_EQ(pages.Pages.size(), 1u) << "one resource, one page";
        const QString textes = test::TextesPage(pages.Pages[0]).join(u' ');
        EXPECT_TRUE(textes.contains(c.Imprime, Qt::CaseInsensitive)) << textes.toStdString();
        EXPECT_FALSE(textes.contains(c.Absent, Qt::CaseInsensitive)) << textes.toStdString();
        Fermer();
    }
    Monde.RessourcesGrille.clear();
}

// Two copies of a grid on a page are made by the report, not by the layout: during the run the
// page holds one grid, repeated twice for cutting, and once the run is over the option is 2 again
// with the repetition still ticked.
TEST_F(FicheImpressionEmploiEssai, DeuxGrillesRepeteesImprimentUneGrilleDeuxFoisPuisLesOptionsReviennent)
{
    TFicheImpressionEmploi& fiche = Ouvrir();
    test::CocherCase(*fiche.RadioButton1GrilleParSemaine, true);
    test::ChoisirDansLaListe(*fiche.ComboBoxNombreGrilleParPage, fiche.ComboBoxNombreGrilleParPage->findData(2));
    ASSERT_EQ(fiche.OptionsEmploi().NbGrillesMaxParPage, 2);
    test::CocherCase(*fiche.CheckBoxRepeterMemeGrille, true);
    ASSERT_TRUE(fiche.OptionsEmploi().AutoriserRepetitionGrilles);
    int32_t grillesLancement = 0, repetitions = 0;
    // The run's own values exist only between the launch and the end of the print, so they are
    // read from within; after ApercuOuImprimer the options are already the user's again.
    fiche.PendantLancement = [&] {
        grillesLancement = fiche.OptionsEmploi().NbGrillesMaxParPage;
        repetitions = fiche.Rapport()->Options().NbRepetitionsPourMassicotage;
    };
    fiche.ApercuOuImprimer(false);
    EXPECT_EQ(grillesLancement, 1);
    EXPECT_EQ(repetitions, 2);
    EXPECT_EQ(fiche.OptionsEmploi().NbGrillesMaxParPage, 2);
    EXPECT_TRUE(fiche.OptionsEmploi().AutoriserRepetitionGrilles);
    // Durand and Martin printed: the printout went through and the dialog closed.
    ASSERT_EQ(Monde.FImprimante.Travaux.size(), 1u);
    EXPECT_FALSE(Monde.FImprimante.Travaux[0].Feuilles.empty());
    // An output went through, so the dialog has closed itself. The object is still owned by the
    // fixture, which is why its options could be read above.
    EXPECT_FALSE(fiche.isVisible());
}

TEST_F(FicheImpressionEmploiEssai, LesRenvoisAgencesCommeLesGrillesNeSeRegroupentPasALaFin)
{
    TFicheImpressionEmploi& fiche = Ouvrir();
    test::CocherCase(*fiche.RadioButton1GrilleParSemaine, true);
    QWidget* page = fiche.Presentation;
    // One grid a page: nothing to arrange, three lines under the grid.
    EXPECT_FALSE(fiche.CheckBoxRenvoisParBloc->isEnabled());
    // The label follows the number of grids: three lines of notes under a single grid, two once
    // two grids share the page.
    EXPECT_TRUE(fiche.LabelInfoNbLignesSousGrille->text().contains(QLatin1Char('3')));
    QComboBox& nombre = *fiche.ComboBoxNombreGrilleParPage;
    test::ChoisirDansLaListe(nombre, nombre.findData(2));
    EXPECT_TRUE(fiche.LabelInfoNbLignesSousGrille->text().contains(QLatin1Char('2')));
    test::CocherCase(*fiche.RadioButtonRenvoisCumules, true);
    ASSERT_TRUE(fiche.CheckBoxRenvoisParBloc->isEnabled());
    // Arranging the notes like the grids and gathering them at the end exclude each other: ticking
    // this box moves the choice to notes after each page and disables the button that was just
    // chosen.
    test::CocherCase(*fiche.CheckBoxRenvoisParBloc, true);
    EXPECT_TRUE(fiche.OptionsEmploi().EstRenvoisParBloc);
    EXPECT_FALSE(fiche.RadioButtonRenvoisCumules->isEnabled());
    EXPECT_EQ(fiche.OptionsEmploi().GestionRenvois, TypeGestionRenvoisImp::impRenvoisApresPage);
    // Repeated grids show it ticked and leave it alone.
    test::CocherCase(*fiche.CheckBoxRenvoisParBloc, false);
    test::CocherCase(*fiche.CheckBoxRepeterMemeGrille, true);
    // The tick shown and the option differ on purpose here: with repeated grids the box is forced
    // on and disabled, while EstRenvoisParBloc keeps the user's own choice, false.
    EXPECT_TRUE(fiche.CheckBoxRenvoisParBloc->Checked());
    EXPECT_FALSE(fiche.CheckBoxRenvoisParBloc->isEnabled());
    EXPECT_FALSE(fiche.OptionsEmploi().EstRenvoisParBloc);
    // Not in the week-per-line layout.
    test::CocherCase(*fiche.RadioButton1LigneParSemaine, true);
    EXPECT_FALSE(fiche.CheckBoxRenvoisParBloc->isVisibleTo(page));
}

// For rooms the run prints the diploma in italics. The style is set to bold beforehand, so three
// distinct moments can be told apart: bold before, italic during, bold after, even though an
// exception ends the run.
TEST_F(FicheImpressionEmploiEssai, LesSallesEnItaliquePendantLeLancementMemeInterrompu)
{
    Monde.Genre = TypeGenreListe::GL_Salle;
    TFicheImpressionEmploi& fiche = Ouvrir(QStringLiteral("ImpSalleOZM"), {QStringLiteral("SALLES"), QStringLiteral("GRILLEOZMNG")});
    fiche.OptionsEmploi().RenduCoursOV().Diplome.Style = fsBold;
    TFontStyles style = 0;
    fiche.PendantLancement = [&] {
        // Read before the throw on the next line, as nothing in this hook runs after it.
        style = fiche.OptionsEmploi().RenduCoursOV().Diplome.Style;
        // Stands for an interruption in the middle of a launch. ApercuOuImprimer must not let it
        // out, or the test would end here, and it still has to put the options back.
        throw EExceptionImpressionInterruption(QStringLiteral("Interrompu"));
    };
    fiche.ApercuOuImprimer(false);
    EXPECT_EQ(style, TFontStyles(fsItalic));
    EXPECT_EQ(fiche.OptionsEmploi().RenduCoursOV().Diplome.Style, TFontStyles(fsBold));
    // Interrupted: nothing printed, the dialog stays open.
    EXPECT_TRUE(Monde.FImprimante.Travaux.empty());
    EXPECT_TRUE(fiche.isVisible());
    EXPECT_FALSE(fiche.DeroulementOK());
}

// The same restoration as with an exception from the hook, but the interruption now comes from the
// waiting box itself, by way of the progress the report consults.
TEST_F(FicheImpressionEmploiEssai, InterrompuParLaBoiteDAttenteLeStyleDesSallesRevientEtRienNeSImprime)
{
    Monde.Genre = TypeGenreListe::GL_Salle;
    Monde.InterruptionApres = 0;
    TFicheImpressionEmploi& fiche = Ouvrir(QStringLiteral("ImpSalleOZM"), {QStringLiteral("SALLES"), QStringLiteral("GRILLEOZMNG")});
    fiche.OptionsEmploi().RenduCoursOV().Diplome.Style = fsBold;
    bool visible = false;
    // The box may not have been made yet, hence the null test first: the flag then stays false and
    // the check after the run says so.
    fiche.PendantLancement = [&] { visible = Monde.Patience && Monde.Patience->Visible; };
    fiche.ApercuOuImprimer(false);
    EXPECT_EQ(Monde.TitrePatience, QStringLiteral("Impression en cours"));
    EXPECT_TRUE(visible) << "the waiting box shows during the run";
    ASSERT_TRUE(Monde.Patience);
    EXPECT_FALSE(Monde.Patience->Visible);
    // The report must not keep the progress of a run that is over: the next run brings its own.
    EXPECT_FALSE(fiche.Rapport()->Progression());
    EXPECT_EQ(fiche.OptionsEmploi().RenduCoursOV().Diplome.Style, TFontStyles(fsBold));
    EXPECT_TRUE(Monde.FImprimante.Travaux.empty());
    EXPECT_TRUE(fiche.isVisible());
}

// The title depends on the target and on the button together: a preview for the printer says
// "Aperçu en cours", while PDF and iCalendar say "Génération en cours" since they make files.
TEST_F(FicheImpressionEmploiEssai, LaBoiteDAttenteDitCeQueFaitLaCible)
{
    const struct
    {
        TSXSkinRadioButton* TFrameImpGrilleCible::*Radio;
        bool Apercu;
        const char* Titre;
    } cas[] = {
        {&TFrameImpGrilleCible::RBCibleImprimante, true, "Aperçu en cours"},
        {&TFrameImpGrilleCible::RBCiblePDF, false, "Génération en cours"},
        {&TFrameImpGrilleCible::RBCibleICAL, false, "Génération en cours"},
    };
    // Interrupted at once: no file, no preview window.
    Monde.InterruptionApres = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Titre);
        Reglages.Vider();
        TFicheImpressionEmploi& fiche = Ouvrir();
        test::CocherCase(*(fiche.FrameCible()->*c.Radio), true);
        // Cleared after the opening and before the run, so that the title read can only be the one
        // this run asked for.
        Monde.TitrePatience.clear();
        fiche.PendantLancement = [] { throw EExceptionImpressionInterruption(QStringLiteral("Interrompu")); };
        fiche.ApercuOuImprimer(c.Apercu);
        EXPECT_EQ(Monde.TitrePatience, QString::fromUtf8(c.Titre));
        Fermer();
    }
}

TEST_F(FicheImpressionEmploiEssai, UnPdfParRessourceImprimeLesRenvoisApresChaquePagePourLeLancementSeulement)
{
    const test::TRenvoisLancement renvois = test::RenvoisUnPdfParRessource(Ouvrir());
    // The user's choice has to be notes gathered at the end, the arrangement the run replaces;
    // with another one, the values during and after would prove nothing.
    ASSERT_EQ(renvois.Choisis, TypeGestionRenvoisImp::impRenvoisCumulesALaFin);
    EXPECT_EQ(renvois.PendantLancement, TypeGestionRenvoisImp::impRenvoisApresPage);
    EXPECT_EQ(renvois.Apres, TypeGestionRenvoisImp::impRenvoisCumulesALaFin);
}

// Two ways of having nothing to print: a course grid showing no resource, as RessourcesGrille is
// empty by default, and a teachers' printout in a world without lists.
TEST_F(FicheImpressionEmploiEssai, RienAImprimerSansListesNiGrilleDeCours)
{
    for (const TypeGenreListe genre : {TypeGenreListe::GL_Cours, TypeGenreListe::GL_Professeur}) {
        Monde.Genre = genre;
        Monde.SansListes = genre == TypeGenreListe::GL_Professeur;
        // The dialog is only constructed, neither initialised nor shown: the reason for having
        // nothing to print is known from the constructor on, so a caller can ask for it before
        // opening anything.
        Fiche = FairePossede<TFicheImpressionEmploi>(Monde, *Monde.FBase.Base);
        EXPECT_EQ(Fiche->StrAucuneDonnee(), QStringLiteral("Il n'y a aucune donnée à imprimer."));
    }
}
