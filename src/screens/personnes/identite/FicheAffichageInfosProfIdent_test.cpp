// The teacher identity view offscreen over a recording world: nothing selected, one teacher with
// or without mobile and e-mail, the consent switches, several teachers with the shared SMS box,
// consultation, the double clicks that open the dialog and the e-mail panel's request, the mobile
// row's SMS button where the SMS command applies.

#include "screens/personnes/identite/FicheAffichageInfosProfIdent.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/testing/ClicsEssai.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "platform/rtl/Possede.h"
#include "screens/personnes/panneaux/SXSkinPanelEMail.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephoneVisualisation.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephonesVisualisation.h"
#include "screens/personnes/identite/testing/MondeIdentitePersonnesEssai.h"
#include "screens/personnes/identite/testing/SaisieIdentiteEssai.h"
#include "screens/personnes/identite/testing/VueIdentiteEssai.h"
#include "screens/personnes/identite/TextesIdentite.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace orv {
namespace {

// The view is tested on three teachers with different contact data. The selection starts empty, so
// a test sets Monde.Selection, and any refusal or right it needs, before Vue() shows the view.
class VueIdentiteProfesseur : public test::TVueIdentiteEssai<TFicheAffichageInfosProfIdent, test::MondeIdentitePersonnesEssai>
{
protected:
    VueIdentiteProfesseur() : TVueIdentiteEssai({620, 400}) {}
    void SetUp() override
    {
        // Teacher 1 can be reached both ways: a mobile number is added here to the sample person,
        // who already has an e-mail address. The SMS consent is given and the e-mail consent is
        // not, so the two switches start in opposite states.
        TypeRessource durand = test::PaulDurandEssai();
        durand.Telephone.Portable.Numero = QStringLiteral("0601020304");
        durand.AvecReceptionSMS = true;
        Monde.Professeurs[1] = durand;
        // Teacher 2 keeps the defaults for all but the names: no mobile, no e-mail, no birth date
        // and no consent.
        TypeRessource martin;
        martin.Nom = QStringLiteral("MARTIN");
        martin.Prenom = QStringLiteral("Anne");
        Monde.Professeurs[2] = martin;
        // Teacher 3 gives the group tests a second person without SMS consent, so that a change
        // refused for teacher 2 can still be seen to reach someone else.
        TypeRessource petit;
        petit.Nom = QStringLiteral("PETIT");
        Monde.Professeurs[3] = petit;
    }
    // Gives the shared base a way to refresh this view after the world's data has changed.
    void Actualiser() override { Vue().Actualiser(); }
};

TEST_F(VueIdentiteProfesseur, NoTeacherSelectedShowsOnlyTheMessage)
{
    // SetUp selects nobody, so the view opens on an empty selection.
    Vue();
    EXPECT_TRUE(Fiche->LabelMessageAucuneSelection->isVisible());
    EXPECT_EQ(Fiche->LabelMessageAucuneSelection->text(), identite::MsgAucunEnseignantSelectionne());
    EXPECT_FALSE(Fiche->PanelProf->isVisible());
    EXPECT_FALSE(Fiche->PanelTitreProf->isVisible());
}

TEST_F(VueIdentiteProfesseur, OneTeacherShowsNameDateAndItsSwitches)
{
    Monde.Selection = {1};
    Vue();
    EXPECT_EQ(Fiche->ProfesseurAffiche(), 1u);
    EXPECT_TRUE(Fiche->PanelGroupBoxIdentite->isVisible());
    EXPECT_FALSE(Fiche->PanelGroupBoxIdentiteMultiSel->isVisible());
    // The two spaces between the name and the first name belong to the expected text.
    EXPECT_EQ(Fiche->LabelCivilite->text(), QStringLiteral("M. DURAND  Paul"));
    EXPECT_FALSE(Fiche->LabelDate->text().isEmpty());
    EXPECT_TRUE(Fiche->ImgBtnAccepteSMS->isEnabled());
    // Down shows the stored consent, while isEnabled shows whether there is a number or an address
    // to use. The e-mail switch below is therefore enabled but up.
    EXPECT_TRUE(Fiche->ImgBtnAccepteSMS->Down());
    EXPECT_EQ(Fiche->ImgBtnAccepteSMS->toolTip(), identite::MsgSMSAutorise());
    EXPECT_TRUE(Fiche->ImgBtnAccepterMail->isEnabled());
    EXPECT_FALSE(Fiche->ImgBtnAccepterMail->Down());
    EXPECT_EQ(Fiche->ImgBtnAccepterMail->toolTip(), identite::MsgMailInterdit());

    // The click turns the e-mail consent from false to true. The journal must hold one change
    // followed by one refresh, and nothing for the SMS.
    test::CliquerBouton(*Fiche->ImgBtnAccepterMail);
    EXPECT_TRUE(Monde.Professeurs[1].AvecReceptionEMAIL);
    EXPECT_TRUE(Fiche->ImgBtnAccepterMail->Down());
    EXPECT_EQ(Monde.Journal, (std::vector<QString>{QStringLiteral("ModifierReceptionEMAIL"),
                                                   QStringLiteral("ActualiserAffichage")}));
}

// The mobile row offers the SMS only for a teacher with a mobile number who accepts SMS, and only
// while the world says the SMS command applies (the right and the current display).
TEST_F(VueIdentiteProfesseur, TheMobileRowOffersTheSMSWhereTheCommandApplies)
{
    // Professeur is the teacher to show, Disponible is what the world answers for the SMS command,
    // and Bouton tells whether the row must have its button.
    struct Cas
    {
        const char* Nom;
        uint32_t Professeur;
        bool Disponible;
        bool Bouton;
    };
    const Cas cas[] = {
        {"mobile, consent and command", 1, true, true},
        {"command not applicable", 1, false, false},
        {"no mobile", 2, true, false},
    };
    // The helper gives a null pointer when the row has no button. The case name is printed on
    // failure, since all the cases share this one check.
    for (const Cas& c : cas)
        EXPECT_EQ(BoutonSMSDe(c.Professeur, c.Disponible) != nullptr, c.Bouton) << c.Nom;
}

// The two consent switches show their pictures, so that a user sees them and clicks them: a
// click on the e-mail switch stores the consent.
TEST_F(VueIdentiteProfesseur, TheConsentSwitchesAreDrawnAndAClickChangesTheConsent)
{
    Monde.Selection = {1};
    Vue();
    // A switch without its picture could shrink to nothing and still pass the tests on its state,
    // hence the check of at least 16 pixels each way.
    for (TSXFlatBoutonImage* b : {Fiche->ImgBtnAccepteSMS, Fiche->ImgBtnAccepterMail}) {
        EXPECT_GE(b->width(), 16) << b->objectName().toStdString() << ": a blank switch of no width";
        EXPECT_GE(b->height(), 16) << b->objectName().toStdString();
        EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
    }
    // A real mouse event at the centre of the switch, so the test depends on the widget receiving
    // clicks where it is drawn.
    QTest::mouseClick(Fiche->ImgBtnAccepterMail, Qt::LeftButton, {}, Fiche->ImgBtnAccepterMail->rect().center());
    EXPECT_TRUE(Monde.Professeurs[1].AvecReceptionEMAIL);
    EXPECT_TRUE(Fiche->ImgBtnAccepterMail->Down());
}

TEST_F(VueIdentiteProfesseur, ARefusedSwitchIsToldOnceWithItsReasonAndStaysAsStored)
{
    // The same reason is set for both operations. As the e-mail consent is off and the SMS consent
    // on, the two clicks try a refused grant and a refused withdrawal.
    const QString raison = QStringLiteral("Droits insuffisants sur cet enseignant.");
    Monde.Selection = {1};
    Monde.RefusOperations[QStringLiteral("ModifierReceptionSMS")] = raison;
    Monde.RefusOperations[QStringLiteral("ModifierReceptionEMAIL")] = raison;
    Vue();
    test::CliquerBouton(*Fiche->ImgBtnAccepterMail);
    test::CliquerBouton(*Fiche->ImgBtnAccepteSMS);
    EXPECT_FALSE(Monde.Professeurs[1].AvecReceptionEMAIL);
    EXPECT_TRUE(Monde.Professeurs[1].AvecReceptionSMS);
    // A button that toggled on the click alone would now be down for the e-mail and up for the
    // SMS; both must show the stored value again.
    EXPECT_FALSE(Fiche->ImgBtnAccepterMail->Down());
    EXPECT_TRUE(Fiche->ImgBtnAccepteSMS->Down());
    // Each refused change is followed by exactly one alert, and no ActualiserAffichage is sent.
    EXPECT_EQ(Monde.Journal, (std::vector<QString>{QStringLiteral("ModifierReceptionEMAIL"),
                                                   QStringLiteral("Alerter:") + raison,
                                                   QStringLiteral("ModifierReceptionSMS"),
                                                   QStringLiteral("Alerter:") + raison}));
}

TEST_F(VueIdentiteProfesseur, NoMobileNorEmailDisablesBothSwitchesWithTheirHints)
{
    // Teacher 2 has neither number nor address, so the hints must say that sending is impossible,
    // which differs from a consent not given. The missing birth date must leave its label empty.
    Monde.Selection = {2};
    Vue();
    EXPECT_FALSE(Fiche->ImgBtnAccepteSMS->isEnabled());
    EXPECT_EQ(Fiche->ImgBtnAccepteSMS->toolTip(), identite::MsgSMSImpossible());
    EXPECT_FALSE(Fiche->ImgBtnAccepterMail->isEnabled());
    EXPECT_EQ(Fiche->ImgBtnAccepterMail->toolTip(), identite::MsgMailImpossible());
    EXPECT_TRUE(Fiche->LabelDate->text().isEmpty());
}

TEST_F(VueIdentiteProfesseur, ALongNameIsCutAndTheFullNameBecomesTheHint)
{
    // Eighty letters are far wider than the name label in this 620 pixel view, so the text has to
    // be cut.
    VerifierNomCoupe(2, Monde.Professeurs[2].Nom, QString(80, u'N'), &TFicheAffichageInfosProfIdent::LabelCivilite);
}

TEST_F(VueIdentiteProfesseur, TheSharedSmsBoxIsGreyWheneverOnlySomeAccept)
{
    // Teacher 1 accepts SMS and teacher 2 does not, which makes the shared box grey from the first
    // display.
    Monde.Selection = {1, 2};
    Vue();
    EXPECT_TRUE(Fiche->PanelGroupBoxIdentiteMultiSel->isVisible());
    EXPECT_FALSE(Fiche->BtnCrayon->isVisible());
    EXPECT_EQ(Fiche->CheckBoxMultiSMS->State(), TCheckBoxState::cbGrayed);
    // Checked from a selection where all accepted, then refreshed over a mixed one: still grey.
    Monde.Selection = {1};
    // Teacher 2 now accepts as well, so the box has to become checked before the mixed state comes
    // back.
    Monde.Professeurs[2].AvecReceptionSMS = true;
    Monde.Selection = {1, 2};
    Actualiser();
    EXPECT_EQ(Fiche->CheckBoxMultiSMS->State(), TCheckBoxState::cbChecked);
    // Back to one out of two: the refresh must take the box from checked to grey.
    Monde.Professeurs[2].AvecReceptionSMS = false;
    Actualiser();
    EXPECT_EQ(Fiche->CheckBoxMultiSMS->State(), TCheckBoxState::cbGrayed);
    // A second refresh with unchanged data must leave the grey state alone and not move the box on
    // to another state.
    Actualiser();
    EXPECT_EQ(Fiche->CheckBoxMultiSMS->State(), TCheckBoxState::cbGrayed);
}

TEST_F(VueIdentiteProfesseur, TickingTheSharedBoxAppliesToAllAtOnce)
{
    // Teacher 1 already accepts, so the change shows on teachers 2 and 3.
    Monde.Selection = {1, 2, 3};
    Vue();
    test::CocherCase(*Fiche->CheckBoxMultiSMS, true);
    EXPECT_TRUE(Monde.Professeurs[2].AvecReceptionSMS);
    EXPECT_TRUE(Monde.Professeurs[3].AvecReceptionSMS);
    EXPECT_EQ(Fiche->CheckBoxMultiSMS->State(), TCheckBoxState::cbChecked);
    // The three teachers go in a single table operation, not one call each. The list rows are
    // brought up to date before the display is refreshed.
    EXPECT_EQ(Monde.Journal, (std::vector<QString>{QStringLiteral("ModifierReceptionSMSTableau"),
                                                   QStringLiteral("MettreAJourLignes"),
                                                   QStringLiteral("ActualiserAffichage")}));
}

TEST_F(VueIdentiteProfesseur, ASharedBoxPartlyRefusedTellsTheRefusedOnesOnceAndKeepsTheOthersChange)
{
    // The world is told twice about the refusal: the text it returns for the operation, and in
    // RefusSMSTableau the teacher whose consent it must leave unchanged.
    const QString messages = QStringLiteral("MARTIN : aucun numéro de portable\n");
    Monde.Selection = {1, 2, 3};
    Monde.RefusOperations[QStringLiteral("ModifierReceptionSMSTableau")] = messages;
    Monde.RefusSMSTableau = {2};
    Vue();
    // One click on the grey box, which ticks it for all.
    test::CliquerCase(*Fiche->CheckBoxMultiSMS);
    // Teacher 2 stays without consent while teacher 3 gets it: one refusal does not cancel the
    // rest of the group.
    EXPECT_FALSE(Monde.Professeurs[2].AvecReceptionSMS);
    EXPECT_TRUE(Monde.Professeurs[3].AvecReceptionSMS);
    // The alert comes between the operation and the refresh, and the refresh still takes place
    // because part of the change was stored.
    EXPECT_EQ(Monde.Journal, (std::vector<QString>{QStringLiteral("ModifierReceptionSMSTableau"),
                                                   QStringLiteral("Alerter:") + messages,
                                                   QStringLiteral("MettreAJourLignes"),
                                                   QStringLiteral("ActualiserAffichage")}));
    // The title must say that the change was partial, so that the user does not believe all of it
    // was refused.
    EXPECT_EQ(Monde.TitresMessages, QStringList{identite::MsgModificationPartielle()});
}

TEST_F(VueIdentiteProfesseur, DoubleClicksOpenTheDialogUnlessConsultation)
{
    Monde.Selection = {1};
    Vue();
    // The double click on the name and the pencil lead to the same request, so the journal holds
    // it twice.
    QTest::mouseDClick(Fiche->LabelCivilite, Qt::LeftButton);
    test::CliquerBouton(*Fiche->BtnCrayon);
    EXPECT_EQ(Monde.Journal, (std::vector<QString>{QStringLiteral("EditerIdentite"), QStringLiteral("EditerIdentite")}));

    // Emptied so that the final check covers only what happens in consultation.
    Monde.Journal.clear();
    Monde.AccesSession = TypeAcces::Consultation;
    Actualiser();
    EXPECT_FALSE(Fiche->PanelProf->isEnabled());
    QTest::mouseDClick(Fiche->LabelCivilite, Qt::LeftButton);
    // Called in code: no user reaches the disabled panel's pencil and switch; they must do nothing.
    Fiche->EditerIdentite();
    Fiche->ImgBtnAccepteSMSClick();
    EXPECT_TRUE(Monde.Journal.empty());
    EXPECT_TRUE(Monde.Professeurs[1].AvecReceptionSMS);
}

TEST_F(VueIdentiteProfesseur, TheEmailRequestRunsTheListsEmailUnlessAnInputWasEnded)
{
    // Teacher 1 has an e-mail address; the steps and checks are in the shared helper.
    Monde.Selection = {1};
    VerifierDemandeEmail();
}

TEST_F(VueIdentiteProfesseur, WithoutTheRightThePanelIsDisabled)
{
    Monde.Selection = {1};
    // Only the right is withdrawn here and the session access is left alone: the missing right
    // must be enough to disable the panel.
    Monde.Droit = false;
    Vue();
    EXPECT_FALSE(Fiche->PanelProf->isEnabled());
}

} // namespace
} // namespace orv
