// The student identity view and its dialog offscreen over a recording world: one student without
// mobile, a long name, the default prefix, two and three students with the shared group, the
// consultation mode; the dialog's first name, national number, SMS box, Delete in the date and
// first civility line.

#include "screens/personnes/identite/FicheAffichageInfosEleveIdent.h"
#include "screens/personnes/identite/FicheAffichageInfosEleveIdentEdition.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/formes/SXPanelTitre.h"
#include "controls/testing/ClicsEssai.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "platform/rtl/Possede.h"
#include "screens/personnes/identite/testing/DialogueIdentiteEssai.h"
#include "screens/personnes/identite/testing/MondeIdentitePersonnesEssai.h"
#include "screens/personnes/identite/testing/SaisieIdentiteEssai.h"
#include "screens/personnes/identite/testing/VueIdentiteEssai.h"
#include "screens/personnes/identite/TextesIdentite.h"
#include "screens/personnes/panneaux/SXSkinPanelEMail.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephoneVisualisation.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephonesVisualisation.h"

#include <QLabel>
#include <QPointer>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace orv {
namespace {

// Three contrasting students for the view and dialog tests: 1 is a woman with a mobile number, a
// nationality and the SMS consent; 2 is a man with little more than a name and a birth place; 3 is
// a woman without the consent. A test chooses among them through Monde.Selection before it asks
// for the view.
class IdentiteEleve : public test::TVueIdentiteEssai<TFicheAffichageInfosEleveIdent, test::MondeIdentiteEleveEssai>
{
protected:
    IdentiteEleve() : TVueIdentiteEssai({650, 420}) {}
    void SetUp() override
    {
        TypeEleve lea = test::LeaMartinEssai();
        lea.NumeroNational = QStringLiteral("123");
        // Student 1 is the one who accepts SMS, which makes a selection of all three a mixed one.
        lea.AvecReceptionSMS = true;
        Monde.Eleves[1] = lea;
        TypeEleve tom;
        tom.Nom = QStringLiteral("PETIT");
        tom.Prenom = QStringLiteral("Tom");
        // The same birth place as student 1, so that selecting both gives the shared combo a
        // common value while sex and nationality differ.
        tom.InfoNaissance.NumeroLieu = 5;
        Monde.Eleves[2] = tom;
        TypeEleve zoe;
        zoe.Nom = QStringLiteral("BLANC");
        zoe.InfoNaissance.Sexe = true;
        Monde.Eleves[3] = zoe;
    }
    // Lets the shared test base, and tests that change the selection later, refresh the view
    // without knowing its type.
    void Actualiser() override { Vue().ActualiserAffichageInfosEleveIdent(false); }
};

TEST_F(IdentiteEleve, OneStudentShowsBirthNationalityAndSwitches)
{
    Monde.Selection = {1};
    Vue();
    EXPECT_TRUE(Fiche->PanelGroupBoxIdentite->isVisible());
    EXPECT_FALSE(Fiche->GroupBoxIdentiteMultiSel->isVisible());
    EXPECT_EQ(Fiche->LabelNom->text(), QStringLiteral("Mme MARTIN  Léa"));
    // Checks the leading word alone and leaves the date format out of this test.
    EXPECT_TRUE(Fiche->LabelDateNaissance->text().startsWith(QStringLiteral("le ")));
    EXPECT_EQ(Fiche->LabelLieuNaissance->text(), QStringLiteral("à Lyon"));
    EXPECT_EQ(Fiche->LabelNationalite->text(), QStringLiteral(" - Française"));
    EXPECT_EQ(Fiche->PanelNumNat->text(), QStringLiteral("123"));
    EXPECT_TRUE(Fiche->ImgBtnAccepteSMS->isEnabled());
    EXPECT_TRUE(Fiche->ImgBtnAccepteSMS->Down());
    EXPECT_EQ(Fiche->PanelTelephone->PortableIndicatif(), QStringLiteral("+ 33"));

    // The consent starts out false, so one click has to turn it on in three places: the stored
    // record, the pressed state of the button and its hint.
    test::CliquerBouton(*Fiche->ImgDestinataireAbsence);
    EXPECT_TRUE(Monde.Eleves[1].DestinataireEnvoiInfo);
    EXPECT_TRUE(Fiche->ImgDestinataireAbsence->Down());
    EXPECT_EQ(Fiche->ImgDestinataireAbsence->toolTip(), identite::MsgCourrierAutorise());
}

TEST_F(IdentiteEleve, NoMobileDisablesSmsWithItsHintAndKeepsTheAbsenceSwitch)
{
    // Student 2 has neither a mobile number nor a birth date, so one display covers both gaps.
    Monde.Selection = {2};
    Vue();
    EXPECT_FALSE(Fiche->ImgBtnAccepteSMS->isEnabled());
    EXPECT_EQ(Fiche->ImgBtnAccepteSMS->toolTip(), identite::MsgSMSImpossible());
    // The letters about absences do not depend on a telephone, so this switch must stay usable
    // when the SMS one is disabled.
    EXPECT_TRUE(Fiche->ImgDestinataireAbsence->isEnabled());
    // A date that was never set must leave the label empty rather than show a zero date.
    EXPECT_TRUE(Fiche->LabelDateNaissance->text().isEmpty());
}

// The mobile row offers the SMS only for a student with a mobile number who accepts SMS, and only
// while the world says the SMS command applies (the right and the current display); its click
// asks the world for the SMS of the selection.
TEST_F(IdentiteEleve, TheMobileRowOffersTheSMSWhereTheCommandApplies)
{
    // One row of the table: the student selected, whether the world says the SMS command applies,
    // and whether the button must then be offered.
    struct Cas
    {
        const char* Nom;
        uint32_t Eleve;
        bool Disponible;
        bool Bouton;
    };
    // The last row repeats the first after two rows without a button, which shows that the button
    // comes back once its conditions hold again.
    const Cas cas[] = {
        {"mobile, consent and command", 1, true, true},
        {"command not applicable", 1, false, false},
        {"no mobile", 2, true, false},
        {"command applies again", 1, true, true},
    };
    for (const Cas& c : cas) {
        TSXFlatBoutonImage* bouton = BoutonSMSDe(c.Eleve, c.Disponible);
        // A null pointer means that the row offers no button, so this comparison covers both the
        // offered and the withheld cases.
        EXPECT_EQ(bouton != nullptr, c.Bouton) << c.Nom;
        if (bouton) {
            // Emptied just before the click, so that the comparison below sees what the click
            // alone causes.
            Monde.Journal.clear();
            QTest::mouseClick(bouton, Qt::LeftButton);
            EXPECT_EQ(Monde.Journal, std::vector<QString>{QStringLiteral("PublipostageSMS")}) << c.Nom;
        }
    }
}

TEST_F(IdentiteEleve, ALongNameIsCutWithTheFullNameAsHint)
{
    // Ninety letters in a view 650 pixels wide leave about 7 pixels for each, which is meant to be
    // more text than the label can hold.
    VerifierNomCoupe(2, Monde.Eleves[2].Nom, QString(90, u'X'), &TFicheAffichageInfosEleveIdent::LabelNom);
}

TEST_F(IdentiteEleve, TwoStudentsOfDifferentSexShowNoLineAndMasculinMakesBothMale)
{
    Monde.Selection = {1, 2};
    Vue();
    EXPECT_TRUE(Fiche->GroupBoxIdentiteMultiSel->isVisible());
    EXPECT_FALSE(Fiche->PanelGroupBoxIdentite->isVisible());
    // -1 is no line at all: student 1 is a woman and student 2 a man, so neither line would be
    // true of both.
    EXPECT_EQ(Fiche->CBBoxMultiSexe->ItemIndex(), -1);
    // The shared birth place shows; the nationality differs.
    EXPECT_EQ(Fiche->CBBoxMultiLieuNaissance->currentText(), QStringLiteral("Lyon"));
    EXPECT_EQ(Fiche->CBBoxMultiNationalite->ItemIndex(), -1);

    test::ChoisirDansLaListe(*Fiche->CBBoxMultiSexe, 1);
    EXPECT_FALSE(Monde.Eleves[1].InfoNaissance.Sexe);
    EXPECT_FALSE(Monde.Eleves[2].InfoNaissance.Sexe);
    EXPECT_EQ(Fiche->CBBoxMultiSexe->currentText(), QStringLiteral("Masculin"));
    // The exact comparison proves that two students cost one array operation, not one operation
    // each, and that the list refresh comes after it. It also shows that displaying the group
    // wrote nothing to the journal.
    EXPECT_EQ(Monde.Journal, (std::vector<QString>{QStringLiteral("ModifierSexeTableau"),
                                                   QStringLiteral("ActualiserListePrimaire")}));
}

TEST_F(IdentiteEleve, OneOfThreeAcceptingSmsGreysTheBoxAndTickingAppliesToAll)
{
    Monde.Selection = {1, 2, 3};
    // The text the fake world answers when the SMS consent is applied; the last check looks for it
    // in the journal.
    Monde.MessagesSMS = QStringLiteral("BLANC : aucun numéro de portable\n");
    Vue();
    // One acceptance out of three gives grey, while the absence consent, which none of the three
    // has given, gives a plain unchecked box.
    EXPECT_EQ(Fiche->CheckBoxMultiSMS->State(), TCheckBoxState::cbGrayed);
    EXPECT_EQ(Fiche->CheckBoxMultiAbsence->State(), TCheckBoxState::cbUnchecked);
    // A click on the grey box must mean yes for everyone, so student 2, who had not accepted, ends
    // up accepting.
    test::CliquerCase(*Fiche->CheckBoxMultiSMS);
    EXPECT_TRUE(Monde.Eleves[2].AvecReceptionSMS);
    // Fatal on purpose: the next two lines index the journal and would read past its end if it
    // were shorter. More entries are allowed, as this test does not fix what follows the message.
    ASSERT_GE(Monde.Journal.size(), 2u);
    EXPECT_EQ(Monde.Journal[0], QStringLiteral("ModifierReceptionSMSTableau"));
    EXPECT_TRUE(Monde.Journal[1].contains(QStringLiteral("BLANC")));
}

TEST_F(IdentiteEleve, EachRefusedChangeIsToldOnceWithItsReasonAndChangesNothing)
{
    const QString raison = QStringLiteral("La fiche est verrouillée par un autre utilisateur.");
    // Operation serves twice: it selects the operation the fake world refuses and it is the
    // journal entry that gets counted. Agir is the user's gesture that should trigger it.
    struct Cas
    {
        const char* Operation;
        std::vector<uint32_t> Selection;
        std::function<void(TFicheAffichageInfosEleveIdent&)> Agir;
    };
    // The first two rows act on the buttons of a single student; the others select two students,
    // because the shared group is shown for several.
    const Cas cas[] = {
        {"ModifierReceptionSMS", {1}, [](TFicheAffichageInfosEleveIdent& F) { test::CliquerBouton(*F.ImgBtnAccepteSMS); }},
        {"ModifierDestinataireEnvoiInfo", {1}, [](TFicheAffichageInfosEleveIdent& F) { test::CliquerBouton(*F.ImgDestinataireAbsence); }},
        {"ModifierSexeTableau", {1, 2}, [](TFicheAffichageInfosEleveIdent& F) { test::ChoisirDansLaListe(*F.CBBoxMultiSexe, 1); }},
        {"ModifierLieuTableau", {1, 2}, [](TFicheAffichageInfosEleveIdent& F) { test::ChoisirDansLaListe(*F.CBBoxMultiLieuNaissance, 2); }},
        {"ModifierPaysTableau", {1, 2}, [](TFicheAffichageInfosEleveIdent& F) { test::ChoisirDansLaListe(*F.CBBoxMultiNationalite, 1); }},
        {"ModifierDestinataireEnvoiInfoTableau", {1, 2},
         [](TFicheAffichageInfosEleveIdent& F) { test::CliquerCase(*F.CheckBoxMultiAbsence); }},
    };
    // A copy taken before any action: it fills each new world and is the reference for the final
    // comparison.
    const std::map<uint32_t, TypeEleve> avant = Monde.Eleves;
    for (const Cas& c : cas) {
        // Each row gets a world and a view of its own, so a refusal set for one operation cannot
        // affect the next row. The world is declared before the view, which keeps a reference to
        // it, and is therefore destroyed after it.
        test::MondeIdentiteEleveEssai monde;
        monde.Eleves = avant;
        monde.Selection = c.Selection;
        monde.RefusOperations[QString::fromLatin1(c.Operation)] = raison;
        Possede<TFicheAffichageInfosEleveIdent> vue(
            TImplFrameAffichage::Construire<TFicheAffichageInfosEleveIdent>(nullptr, monde));
        vue->resize(650, 420);
        vue->show();
        vue->ActualiserAffichageInfosEleveIdent(false);
        // Drops whatever the first display recorded, so that the counts below concern the gesture
        // alone.
        monde.Journal.clear();
        c.Agir(*vue);
        // Counted rather than compared as a whole journal: a second attempt after the refusal
        // would give 2 and fail, while unrelated entries are tolerated.
        EXPECT_EQ(std::count(monde.Journal.begin(), monde.Journal.end(), QString::fromLatin1(c.Operation)), 1)
            << c.Operation;
        EXPECT_EQ(std::count(monde.Journal.begin(), monde.Journal.end(), QStringLiteral("Alerter:") + raison), 1)
            << c.Operation;
        // A refused change leaves nothing new to show, so no refresh of the display may be asked
        // for.
        EXPECT_EQ(std::count(monde.Journal.begin(), monde.Journal.end(), QStringLiteral("ActualiserAffichage")), 0)
            << c.Operation;
        // Goes through all three students, including those outside the selection, and the five
        // fields that the six operations could touch.
        for (const auto& [n, e] : avant) {
            EXPECT_EQ(monde.Eleves[n].AvecReceptionSMS, e.AvecReceptionSMS) << c.Operation;
            EXPECT_EQ(monde.Eleves[n].DestinataireEnvoiInfo, e.DestinataireEnvoiInfo) << c.Operation;
            EXPECT_EQ(monde.Eleves[n].InfoNaissance.Sexe, e.InfoNaissance.Sexe) << c.Operation;
            EXPECT_EQ(monde.Eleves[n].InfoNaissance.NumeroLieu, e.InfoNaissance.NumeroLieu) << c.Operation;
            EXPECT_EQ(monde.Eleves[n].InfoNaissance.Nationalite, e.InfoNaissance.Nationalite) << c.Operation;
        }
    }
}

TEST_F(IdentiteEleve, ConsultationDisablesThePanelAndTheGroup)
{
    Monde.AccesSession = TypeAcces::Consultation;
    Monde.Selection = {1};
    Vue();
    EXPECT_FALSE(Fiche->PanelInfosEleveIdent->isEnabled());
    // The label lies inside the disabled panel, so this double click must not reach the editing
    // dialog.
    QTest::mouseDClick(Fiche->LabelNom, Qt::LeftButton);
    // Called in code: no user reaches the button of the disabled panel; its handler must change nothing.
    Fiche->ImgBtnAccepteSMSClick();
    // One check for both attempts: neither the double click nor the direct call may have asked the
    // world for anything.
    EXPECT_TRUE(Monde.Journal.empty());

    // The same view goes from one student to two, so the group has to take its disabled state
    // during a refresh, not when the view is built.
    Monde.Selection = {1, 2};
    Actualiser();
    EXPECT_FALSE(Fiche->GroupBoxIdentiteMultiSel->isEnabled());
}

TEST_F(IdentiteEleve, ADoubleClickOnTheDataOpensTheDialog)
{
    Monde.Selection = {1};
    Vue();
    QTest::mouseDClick(Fiche->LabelLieuNaissance, Qt::LeftButton);
    // The journal was not cleared after the display, so equality also shows that displaying one
    // student records nothing.
    EXPECT_EQ(Monde.Journal, std::vector<QString>{QStringLiteral("EditerIdentite")});
}

TEST_F(IdentiteEleve, TheEmailRequestRunsTheListsEmailUnlessAnInputWasEnded)
{
    Monde.Selection = {1};
    VerifierDemandeEmail();
}

// ---- the dialog

class DialogueIdentiteEleve : public IdentiteEleve,
                              protected test::TDialogueIdentiteEssai<TFicheAffichageInfosEleveIdentEdition, test::MondeIdentiteEleveEssai>
{
protected:
    // IdentiteEleve comes first in the list of bases, so Monde already exists when the dialog
    // helper receives it, and the helper is destroyed before the world.
    DialogueIdentiteEleve() : TDialogueIdentiteEssai(Monde) {}
};

TEST_F(DialogueIdentiteEleve, OnlyTheFirstNameSendsOneModifierPrenom)
{
    // The dialog reads the selection once, in its constructor, so the selection must be set before
    // the first call to Dialogue().
    Monde.Selection = {1};
    test::TaperDans(Dialogue().EditPrenoms, QStringLiteral("Leonie"));
    // Exactly one operation, then the list refresh: fields left alone must not be sent.
    EXPECT_EQ(Valider(), (std::vector<QString>{QStringLiteral("ModifierPrenom"), QStringLiteral("ActualiserListe")}));
    EXPECT_EQ(Monde.Eleves[1].Prenom, QStringLiteral("Leonie"));
}

TEST_F(DialogueIdentiteEleve, ANationalNumberUsedElsewhereIsToldAndTheOtherChangesGo)
{
    Monde.Selection = {1};
    // The refusal is attached to the field, so the change of first name in the same save can still
    // go through.
    Monde.Refus[TypeChampIdentiteEleve::NumeroNational] = {TypeRefusIdentite::NumeroNationalExistant, {}};
    // The number is typed before the first name, yet the journal below has them the other way
    // round: the sending order is fixed and does not follow the typing.
    test::TaperDans(Dialogue().EditNumeroNational, QStringLiteral("999"));
    test::TaperDans(Dialogue().EditPrenoms, QStringLiteral("Leonie"));
    const std::vector<QString> journal = Valider();
    // Fatal because the entries are read by index next: two operations, a beep, the alert, and one
    // last entry whose text is not checked here.
    ASSERT_EQ(journal.size(), 5u);
    EXPECT_EQ(journal[0], QStringLiteral("ModifierPrenom"));
    EXPECT_EQ(journal[1], QStringLiteral("ModifierNumeroNational"));
    EXPECT_EQ(journal[2], QStringLiteral("Bip"));
    EXPECT_TRUE(journal[3].contains(QStringLiteral("numéro national"))) << journal[3].toStdString();
    EXPECT_EQ(Monde.Eleves[1].Prenom, QStringLiteral("Leonie"));
}

// An empty name, an e-mail without "@", a date of birth in 1800 or 9999 and a date typed only in
// part (which must not go as no date) are told with a clear French reason before anything is
// sent, the dialog left open; a pasted tab is blanked.
TEST_F(DialogueIdentiteEleve, SaisiesRefuseesOuNettoyeesAvantLEnvoi)
{
    Monde.Selection = {1};
    // Kept by value, so it still holds the original date if the stored record is changed by
    // mistake.
    const TDateTime naissance = Monde.Eleves[1].InfoNaissance.Date;
    // Each row gives a label, the faulty input and a piece of the message expected; the lambda
    // after the table checks that the stored birth date has not moved.
    VerifierSaisiesRefusees(
        {
            {"nom blanc", [](auto& D) { test::TaperDans(D.EditNom, QStringLiteral("  ")); }, "Le nom est obligatoire"},
            {"sans-arobase", [](auto& D) { test::TaperDans(D.EditEmail, QStringLiteral("sans-arobase")); }, "« @ »"},
            {"1800", [](auto& D) { test::TaperDans(D.EditDateNaissance, QStringLiteral("01/01/1800")); }, "Date de naissance : Cette date"},
            {"9999", [](auto& D) { test::TaperDans(D.EditDateNaissance, QStringLiteral("01/01/9999")); }, "Date de naissance : Cette date"},
            {"date incomplète", [](auto& D) { test::TaperDans(D.EditDateNaissance, QStringLiteral("12/05/20")); },
             "Date de naissance : « 12/05/20 » n'est pas une date valide"},
        },
        [&] { EXPECT_EQ(Monde.Eleves[1].InfoNaissance.Date, naissance); });
    // Pasted rather than typed, since the Tab key normally moves the focus instead of entering a
    // character. The tab must become a space: "Léa", tab, "Marie" is stored as "Léa Marie".
    Coller(&TFicheEditionIdentite::EditPrenoms, QStringLiteral("L\u00e9a\tMarie"));
    // A single operation also proves that the refused inputs above left no pending change of name,
    // e-mail or date.
    EXPECT_EQ(Valider(), (std::vector<QString>{QStringLiteral("ModifierPrenom"), QStringLiteral("ActualiserListe")}));
    EXPECT_EQ(Monde.Eleves[1].Prenom, QStringLiteral("Léa Marie"));
}

TEST_F(DialogueIdentiteEleve, TheSmsBoxNeedsAMobileNumber)
{
    Monde.Selection = {2};
    Dialogue();
    EXPECT_FALSE(Edition->CheckBoxSMS->isEnabled());
    // Four digits are enough: the box depends on whether a number is present, not on its length.
    test::TaperDans(Edition->EditTelephonePort, QStringLiteral("0611"));
    EXPECT_TRUE(Edition->CheckBoxSMS->isEnabled());
    // Clearing the field must disable the box again, so the state follows the text in both
    // directions.
    test::TaperDans(Edition->EditTelephonePort, QString());
    EXPECT_FALSE(Edition->CheckBoxSMS->isEnabled());
}

TEST_F(DialogueIdentiteEleve, DeleteInTheDateGivesZeroAndTheFirstCivilityLineTheEmptyCivility)
{
    Monde.Selection = {1};
    Dialogue().EditDateNaissance->setFocus();
    QTest::keyClick(Edition->EditDateNaissance, Qt::Key_Delete);
    // Zero is the value of no date, read here from the dialog's copy before anything is saved.
    EXPECT_EQ(Edition->Copie().InfoNaissance.Date.Valeur(), 0.0);
    test::ChoisirDansLaListe(*Edition->CBCivilite, 0);
    // Compared with the number the world gives for the empty civility, not with a fixed 0, unlike
    // the countries, whose empty line stores 0.
    EXPECT_EQ(Edition->Copie().NumeroCivilite, Monde.CiviliteVide());
    // The date was changed first but the civility is sent first, again in the fixed order of the
    // fields.
    EXPECT_EQ(Valider(), (std::vector<QString>{QStringLiteral("ModifierCivilite"), QStringLiteral("ModifierDate"),
                                               QStringLiteral("ActualiserListe")}));
    EXPECT_EQ(Monde.Eleves[1].InfoNaissance.Date.Valeur(), 0.0);
}

// The first, empty line of the nationality and of the country lists takes the value away: the
// stored number becomes 0 after "Valider".
TEST_F(DialogueIdentiteEleve, TheEmptyLineOfTheNationalityAndCountryListsClearsThem)
{
    // The pointer to member picks the combo and the function reads the matching stored number, so
    // both lists go through the same steps.
    struct Cas
    {
        const char* Nom;
        TSXbsSkinComboBox* TFicheAffichageInfosEleveIdentEdition::*Liste;
        const char* Operation;
        uint32_t (*Numero)(const TypeEleve&);
    };
    const Cas cas[] = {
        {"nationalité", &TFicheAffichageInfosEleveIdentEdition::CBNationalite, "ModifierPays",
         [](const TypeEleve& E) { return E.InfoNaissance.Nationalite; }},
        {"pays", &TFicheAffichageInfosEleveIdentEdition::CBNumPays, "ModifierPaysAdresse",
         [](const TypeEleve& E) { return E.Adresse.NumeroPays; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Monde.Selection = {1};
        // Set again in each round because the previous one has cleared one of the two numbers;
        // each dialog starts with both filled in.
        Monde.Eleves[1].InfoNaissance.Nationalite = 4;
        Monde.Eleves[1].Adresse.NumeroPays = 4;
        // Drops the dialog of the previous round, which still holds its old copy, so that the next
        // one reads the record just prepared.
        Edition.reset();
        TSXbsSkinComboBox& liste = *(Dialogue().*c.Liste);
        ASSERT_EQ(liste.ItemIndex(), 1);
        test::ChoisirDansLaListe(liste, 0);
        EXPECT_EQ(Valider(), (std::vector<QString>{QString::fromUtf8(c.Operation), QStringLiteral("ActualiserListe")}));
        EXPECT_EQ(c.Numero(Monde.Eleves[1]), 0u);
    }
}

// "Annuler" and the title bar's close button after edits of every kind of field: nothing is sent
// and the stored record stays as it was.
TEST_F(DialogueIdentiteEleve, CancellingAfterEditsSendsNothingAndKeepsTheRecord)
{
    Monde.Selection = {1};
    // A copy, not a reference: the comparisons at the end would otherwise set the record against
    // itself.
    const TypeEleve avant = Monde.Eleves[1];
    // The first round closes with the cancel button, the second with the close button of the title
    // bar.
    for (const bool parLeTitre : {false, true}) {
        SCOPED_TRACE(parLeTitre);
        Edition.reset();
        TFicheAffichageInfosEleveIdentEdition& d = Dialogue();
        test::TaperDans(d.EditPrenoms, QStringLiteral("Leonie"));
        test::TaperDans(d.EditEmail, QStringLiteral("lea@exemple.fr"));
        test::TaperDans(d.EditDateNaissance, QStringLiteral("03/04/2005"));
        test::TaperDans(d.EditNumeroNational, QStringLiteral("777"));
        // Student 1 is a woman, so this click is a real change of value.
        test::CliquerCase(*d.RBMasculin);
        test::CliquerCase(*d.ChkAbsence);
        test::ChoisirDansLaListe(*d.CBCivilite, 0);
        // Makes sure that the typing reached the dialog's copy; if it had not, finding the stored
        // record unchanged would prove nothing.
        ASSERT_NE(d.Copie().Prenom, avant.Prenom);
        Monde.Journal.clear();
        if (parLeTitre)
            test::CliquerBouton(*d.Titre()->ControleBouton(EnumBoutonTitre::Fermer));
        else
            test::CliquerBouton(*d.BtnAnnuler);
        EXPECT_FALSE(d.isVisible());
        // Destroyed before the journal is examined, so an operation sent while the dialog is torn
        // down would be caught too.
        Edition.reset();
        // front() on an empty journal would be undefined, but GoogleTest evaluates the streamed
        // message only when the check fails, and then the journal has an entry.
        EXPECT_TRUE(Monde.Journal.empty()) << Monde.Journal.front().toStdString();
        // Bound to the world's own record, which is compared with the earlier copy for each of the
        // seven fields edited above.
        const TypeEleve& apres = Monde.Eleves[1];
        EXPECT_EQ(apres.Prenom, avant.Prenom);
        EXPECT_EQ(apres.Email, avant.Email);
        EXPECT_EQ(apres.InfoNaissance.Date.Valeur(), avant.InfoNaissance.Date.Valeur());
        EXPECT_EQ(apres.InfoNaissance.Sexe, avant.InfoNaissance.Sexe);
        EXPECT_EQ(apres.NumeroNational, avant.NumeroNational);
        EXPECT_EQ(apres.NumeroCivilite, avant.NumeroCivilite);
        EXPECT_EQ(apres.DestinataireEnvoiInfo, avant.DestinataireEnvoiInfo);
    }
}

TEST_F(DialogueIdentiteEleve, ConsultationOpensDisabled)
{
    Monde.Selection = {1};
    Monde.AccesSession = TypeAcces::Consultation;
    Dialogue();
    EXPECT_FALSE(Edition->PanelIdentite->isEnabled());
    // Not even the list refresh that ends an ordinary save may appear here.
    EXPECT_TRUE(Valider().empty());
}

} // namespace
} // namespace orv
