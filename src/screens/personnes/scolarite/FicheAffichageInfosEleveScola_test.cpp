// The schooling tab and its dialog offscreen over a recording world: several students with the
// repeating box grey and one click for both, different admission methods without a line and a
// choice for both; one student with his values, the history first and the assignment list on
// the other button, without memberships the panels hidden; consultation; the dialog that saves
// its three values on closing, tells the service's reason, and is as high as its panels.

#include "screens/personnes/scolarite/FicheAffichageInfosEleveScola.h"
#include "screens/personnes/scolarite/FicheAffichageInfosEleveScolaEdition.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/ClicsEssai.h"
#include "platform/rtl/Possede.h"
#include "screens/personnes/scolarite/AffichageHistorique.h"
#include "screens/personnes/scolarite/FrameHistoriquePromosEtudiant.h"
#include "screens/personnes/scolarite/FrameListeAffectationsPromosEtudiants.h"
#include "screens/personnes/scolarite/testing/MondeScolariteEleveEssai.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

// Each test sets the selection, the access or the refusals on the recording world first, then
// calls Vue(), which builds the view on that state. Checks read either the controls or the calls
// the world has recorded.
class ScolariteEleve : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Monde.AjouterRessource(10, TypeGenreRessource::Classe, QStringLiteral("P1"));
        Monde.AjouterRessource(20, TypeGenreRessource::TD, QStringLiteral("TDA"), 10);
        // Both memberships belong to student 1, one in the class and one in its TD group; student
        // 3 has none, which the hidden-panels test relies on.
        Monde.AjouterRelation(1, 1, 10);
        Monde.AjouterRelation(2, 1, 20, 45010);
        // Students 1 and 2 differ in both the repeating flag and the admission method, so
        // selecting them together gives the grey box and the combo box without a line.
        Monde.Scolarites[1] = {true, QStringLiteral("BTS"), 7};
        Monde.Scolarites[2] = {false, QString(), 8};
        Monde.Scolarites[3] = {false, QString(), 0};
    }
    TFicheAffichageInfosEleveScola& Vue()
    {
        // Built at the first call only. A test that changes the selection afterwards must refresh
        // the view or reset FVue, or it keeps looking at the earlier state.
        if (!FVue) {
            FVue = FairePossede<TFicheAffichageInfosEleveScola>(nullptr, Monde);
            FVue->resize(600, 500);
            FVue->Entrer();
            // On show, for the clicks of a user.
            FVue->show();
            QApplication::processEvents();
        }
        return *FVue;
    }

    test::MondeScolariteEleveEssai Monde;
    // Declared after Monde so that it is destroyed first: the view holds a reference to the world.
    Possede<TFicheAffichageInfosEleveScola> FVue;
};

TEST_F(ScolariteEleve, DeuxElevesDontUnRedoublantGrisentLaCaseEtUnClicLesDonneTous)
{
    Monde.Selection = {1, 2};
    EXPECT_TRUE(Vue().PanelScolarite->isHidden());
    EXPECT_FALSE(Vue().GroupBoxScolaMultiSel->isHidden());
    EXPECT_EQ(Vue().IdentitePuceTitreScolarite->text(), QStringLiteral("Scolarité (2 étudiants sélectionnés)"));
    // One true and one false give grey; the click then turns grey into checked, not into
    // unchecked.
    EXPECT_EQ(Vue().CBEleveMultiRedoublant->State(), TCheckBoxState::cbGrayed);
    test::CliquerCase(*Vue().CBEleveMultiRedoublant);
    // A single call serves both students, and the record ends with the value given, 1 for
    // repeating.
    EXPECT_EQ(Monde.Compter(QStringLiteral("ModifierRedoublantTableau:2:1")), 1);
    EXPECT_TRUE(Monde.Scolarites[2].Redoublant);
    EXPECT_EQ(Vue().CBEleveMultiRedoublant->State(), TCheckBoxState::cbChecked);
}

TEST_F(ScolariteEleve, DesModalitesDifferentesNeMontrentAucuneLigneUnChoixLaDonneATous)
{
    Monde.Selection = {1, 2};
    // -1 is no line at all, unlike 0, which is the empty line and would mean that neither has a
    // method.
    EXPECT_EQ(Vue().CBModaliteMultiAdmission->ItemIndex(), -1);
    test::ChoisirDansLaListe(*Vue().CBModaliteMultiAdmission, 2);
    EXPECT_EQ(Monde.Compter(QStringLiteral("ModifierModaliteAdmissionTableau:2:8")), 1);
    EXPECT_EQ(Vue().CBModaliteMultiAdmission->ItemIndex(), 2);
    // The pick list's choice goes to both as well; no choice sends nothing.
    Monde.ChoixPickList = 7;
    test::CliquerBouton(*Vue().BtnModaliteMultiAdmission);
    EXPECT_EQ(Vue().CBModaliteMultiAdmission->ItemIndex(), 1);
    Monde.ChoixPickList = 0;
    test::CliquerBouton(*Vue().BtnModaliteMultiAdmission);
    // Without the values at its end, the text counts the records of both changes: one from the
    // combo box, one from the pick list. The pick list closed without a choice adds none.
    EXPECT_EQ(Monde.Compter(QStringLiteral("ModifierModaliteAdmissionTableau")), 2);
    // An in-place input open: the change only ends it.
    Monde.SaisieEnCours = true;
    test::ChoisirDansLaListe(*Vue().CBModaliteMultiAdmission, 0);
    EXPECT_EQ(Monde.Compter(QStringLiteral("ModifierModaliteAdmissionTableau")), 2);
}

TEST_F(ScolariteEleve, UnChangementDePlusieursElevesRefuseEstDitUneFoisAvecSaRaison)
{
    Monde.Selection = {1, 2};
    Monde.TableauxEnEchec = true;
    Monde.RaisonRefus = QStringLiteral("PETIT : modification refusée par le service.");
    // Kept before the click, to compare with what the world holds after the refusal.
    const bool redoublant2 = Monde.Scolarites[2].Redoublant;
    test::CliquerCase(*Vue().CBEleveMultiRedoublant);
    test::ChoisirDansLaListe(*Vue().CBModaliteMultiAdmission, 2);
    // Two refused changes give two alerts with the reason; the next count shows that no other
    // alert came with them.
    EXPECT_EQ(Monde.Compter(QStringLiteral("Alerter:") + Monde.RaisonRefus), 2);
    EXPECT_EQ(Monde.Compter(QStringLiteral("Alerter:")), 2);
    // The view shows the students as they stay.
    EXPECT_EQ(Monde.Scolarites[2].Redoublant, redoublant2);
    // Grey again although the click had checked the box: the state comes from the students, not
    // from what the user last did.
    EXPECT_EQ(Vue().CBEleveMultiRedoublant->State(), TCheckBoxState::cbGrayed);
    EXPECT_EQ(Vue().CBModaliteMultiAdmission->ItemIndex(), -1);
}

TEST_F(ScolariteEleve, UnEleveMontreSesValeursEtLHistoriquePuisLaListe)
{
    Monde.Selection = {1};
    EXPECT_FALSE(Vue().PanelScolarite->isHidden());
    EXPECT_EQ(Vue().LabelAdmission->text(), QStringLiteral("Concours"));
    EXPECT_EQ(Vue().LabelRedoublant->text(), QStringLiteral(" - Redoublant"));
    EXPECT_EQ(Vue().Labelcursus->text(), QStringLiteral(" BTS"));
    EXPECT_EQ(Vue().LabelPromotion->text(), QStringLiteral("P1"));
    EXPECT_EQ(Vue().LabelTD->text(), QStringLiteral("TDA"));
    // The history comes first without any click. Only one of the two frames exists at a time, so
    // the other pointer is null, and the radio button swaps them.
    ASSERT_NE(Vue().FrameHistorique(), nullptr);
    EXPECT_EQ(Vue().FrameListeAffectations(), nullptr);
    test::CocherCase(*Vue().BtnListeAffectation, true);
    EXPECT_EQ(Vue().FrameHistorique(), nullptr);
    ASSERT_NE(Vue().FrameListeAffectations(), nullptr);
    EXPECT_FALSE(Vue().FrameListeAffectations()->SurEdition());
    EXPECT_TRUE(Vue().PanelInfosEleveScola->isEnabled());
    Vue().EditerScolarite();
    EXPECT_EQ(Monde.Compter(QStringLiteral("EditerScolarite")), 1);
}

TEST_F(ScolariteEleve, EntreSansEleveLaVueMontreLHistoriqueDuPremierSelectionne)
{
    // This call builds the view while no student is selected, so the refresh below has to create
    // the history frame itself.
    EXPECT_EQ(Vue().FrameHistorique(), nullptr);
    Monde.Selection = {1};
    Vue().ActualiserAffichageInfosEleveScola(true);
    ASSERT_NE(Vue().FrameHistorique(), nullptr);
    EXPECT_EQ(Vue().FrameHistorique()->TableAffichage().NombreLignes(), 4u);
}

TEST_F(ScolariteEleve, SansAppartenanceLesPanneauxDesPromotionsSontCaches)
{
    Monde.Selection = {3};
    EXPECT_TRUE(Vue().PanelPromotionTD->isHidden());
    EXPECT_TRUE(Vue().PanelListeAffectations->isHidden());
    EXPECT_TRUE(Vue().PanelBoutonsRadio->isHidden());
    TFicheAffichageInfosEleveScolaEdition dialogue(Monde);
    EXPECT_EQ(dialogue.FrameListeAffectations(), nullptr);
    EXPECT_TRUE(dialogue.PanelListeAffectations->isHidden());
    // No list means no added height: 90 + 62 + 34 + 12 = 198.
    EXPECT_EQ(dialogue.Client()->height(), dialogue.HauteurSansAffectations());
}

TEST_F(ScolariteEleve, EnConsultationLeTabEtLeDialogueSontInactifs)
{
    Monde.Selection = {1};
    Monde.AccesSession = TypeAcces::Consultation;
    EXPECT_FALSE(Vue().PanelInfosEleveScola->isEnabled());
    // The label keeps the plain arrow, so nothing suggests that a double click would open the
    // dialog.
    EXPECT_EQ(Vue().LabelAdmission->cursor().shape(), Qt::ArrowCursor);
    TFicheAffichageInfosEleveScolaEdition dialogue(Monde);
    EXPECT_FALSE(dialogue.PanelAnneeEnCours->isEnabled());
    // Called directly, as closing would do: a student is selected, yet the access alone stops the
    // sending.
    dialogue.Enregistrer();
    EXPECT_EQ(Monde.Compter(QStringLiteral("ModifierCursus")), 0);
    // Several students: the group follows the session access.
    FVue.reset();
    Monde.Selection = {1, 2};
    EXPECT_FALSE(Vue().GroupBoxScolaMultiSel->isEnabled());
}

TEST_F(ScolariteEleve, LeDialogueEnregistreSesTroisValeursEnSeFermant)
{
    Monde.Selection = {1};
    {
        TFicheAffichageInfosEleveScolaEdition dialogue(Monde);
        ASSERT_NE(dialogue.FrameListeAffectations(), nullptr);
        EXPECT_TRUE(dialogue.FrameListeAffectations()->SurEdition());
        // show() and not Executer, which would hold the test in the modal dialog before it could
        // click.
        dialogue.show();
        QApplication::processEvents();
        // Typed before the box is clicked on purpose of the order that follows: that click
        // displays the work copy again, and the typed text survives only because it is already in
        // the copy, trimmed.
        test::TaperDansLaZone(*dialogue.OzMPanelCursus, QStringLiteral("  Licence  "));
        test::CocherCase(*dialogue.CBEleveRedoublant, false);
        test::ChoisirDansLaListe(*dialogue.CBModaliteAdmission, 2);
        ASSERT_EQ(dialogue.CBModaliteAdmission->ItemIndex(), 2);
        test::CliquerBouton(*dialogue.BtnFermer);
        // Closed twice (the button, then the window): saved once.
        dialogue.Enregistrer();
    }
    EXPECT_EQ(Monde.Scolarites[1].Cursus, QStringLiteral("Licence"));
    EXPECT_FALSE(Monde.Scolarites[1].Redoublant);
    EXPECT_EQ(Monde.Scolarites[1].NumeroModaliteAdmission, 8u);
    EXPECT_EQ(Monde.Compter(QStringLiteral("ModifierCursus")), 1);
    // The second Enregistrer returns at once, so it does not even refresh the display.
    EXPECT_EQ(Monde.Compter(QStringLiteral("ActualiserAffichageCourant")), 1);
    EXPECT_EQ(Monde.Compter(QStringLiteral("Alerter:")), 0);
    // Unchanged values are sent too; a refusal tells the service's reason once.
    Monde.RaisonRefusScolarite = QStringLiteral("Droits insuffisants");
    // A new dialog starts with its own unsaved state and reads the values just stored, so the
    // three calls go out again and each count rises from 1 to 2.
    TFicheAffichageInfosEleveScolaEdition(Monde).Enregistrer();
    EXPECT_EQ(Monde.Compter(QStringLiteral("ModifierCursus")), 2);
    EXPECT_EQ(Monde.Compter(QStringLiteral("ModifierRedoublant")), 2);
    EXPECT_EQ(Monde.Compter(QStringLiteral("ModifierModaliteAdmission")), 2);
    // The three sends were all attempted despite the refusal, yet one alert is shown.
    EXPECT_EQ(Monde.Compter(QStringLiteral("Alerter:Droits insuffisants")), 1);
}

} // namespace
} // namespace orv
