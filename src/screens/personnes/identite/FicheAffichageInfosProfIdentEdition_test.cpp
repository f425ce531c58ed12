// The teacher identity dialog offscreen over a recording world: the operations "Valider" sends
// for what was typed or chosen, the alert that names a refusal, the consents that need a number
// or an address, the Delete key in the date, the civility's first line, a "..." list, and the
// panel disabled in consultation.

#include "screens/personnes/identite/FicheAffichageInfosProfIdentEdition.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/ClicsEssai.h"
#include "platform/rtl/Possede.h"
#include "screens/personnes/identite/testing/DialogueIdentiteEssai.h"
#include "screens/personnes/identite/testing/MondeIdentitePersonnesEssai.h"
#include "screens/personnes/identite/testing/SaisieIdentiteEssai.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace orv {
namespace {

class DialogueIdentiteProfesseur : public ::testing::Test,
                                   protected test::TDialogueIdentiteEssai<TFicheAffichageInfosProfIdentEdition, test::MondeIdentitePersonnesEssai>
{
protected:
    DialogueIdentiteProfesseur() : TDialogueIdentiteEssai(Monde) {}

    void SetUp() override
    {
        TypeRessource p = test::PaulDurandEssai();
        p.AvecReceptionEMAIL = true;
        Monde.Professeurs[4] = p;
        Monde.Selection = {4};
    }

    // The dialog refreshes the display through the world when it goes: before the world does.
    void TearDown() override { Edition.reset(); }

    test::MondeIdentitePersonnesEssai Monde;
};

TEST_F(DialogueIdentiteProfesseur, OnlyTheEmailTypedSendsOnlyModifierEmail)
{
    test::TaperDans(Dialogue().EditEmail, QStringLiteral("p.durand@exemple.fr"));
    EXPECT_EQ(Valider(), (std::vector<QString>{QStringLiteral("ModifierEmail"), QStringLiteral("ActualiserListe")}));
    EXPECT_EQ(Monde.Professeurs[4].Email, QStringLiteral("p.durand@exemple.fr"));
}

TEST_F(DialogueIdentiteProfesseur, ARefusedNameIsToldWithItsReasonAndTheOtherFieldsStaySaved)
{
    Monde.Refus[TypeChampIdentiteProfesseur::Nom] = {TypeRefusIdentite::DroitsInsuffisants, {}};
    test::TaperDans(Dialogue().EditNom, QStringLiteral("DUPONT"));
    test::TaperDans(Dialogue().EditEmail, QStringLiteral("x@exemple.fr"));
    const std::vector<QString> journal = Valider();
    ASSERT_EQ(journal.size(), 5u);
    EXPECT_EQ(journal[0], QStringLiteral("ModifierNom"));
    EXPECT_EQ(journal[1], QStringLiteral("ModifierEmail"));
    EXPECT_EQ(journal[2], QStringLiteral("Bip"));
    EXPECT_TRUE(journal[3].contains(QStringLiteral("droits"))) << journal[3].toStdString();
    EXPECT_FALSE(journal[3].contains(QStringLiteral("existe déjà"))) << journal[3].toStdString();
    EXPECT_EQ(Monde.Professeurs[4].Email, QStringLiteral("x@exemple.fr"));
    EXPECT_EQ(Monde.Professeurs[4].Nom, QStringLiteral("DURAND"));
}

// What "Valider" refuses or cuts of what was typed or pasted: an empty or blank name, an e-mail
// without "@", a date of birth in 1800 or 9999 or typed only in part are told with a clear French reason, nothing is
// sent and the dialog stays open to correct them; pasted control characters are blanked and a
// paste longer than the field is cut as typed text is.
TEST_F(DialogueIdentiteProfesseur, SaisiesRefuseesOuCoupeesAvantLEnvoi)
{
    const TypeRessource avant = Monde.Professeurs[4];
    VerifierSaisiesRefusees(
        {
            {"nom vide", [](auto& D) { test::TaperDans(D.EditNom, QString()); }, "Nom : Le nom est obligatoire"},
            {"nom blanc", [](auto& D) { test::TaperDans(D.EditNom, QStringLiteral("   ")); }, "Nom : Le nom est obligatoire"},
            {"sans-arobase", [](auto& D) { test::TaperDans(D.EditEmail, QStringLiteral("sans-arobase")); },
             "Cette adresse e-mail n'est pas valide : elle doit contenir un « @ »"},
            {"1800", [](auto& D) { test::TaperDans(D.EditDateNaissance, QStringLiteral("02/04/1800")); },
             "Date de naissance : Cette date de naissance n'est pas valide"},
            {"9999", [](auto& D) { test::TaperDans(D.EditDateNaissance, QStringLiteral("02/04/9999")); },
             "Date de naissance : Cette date de naissance n'est pas valide"},
            {"date incomplète", [](auto& D) { test::TaperDans(D.EditDateNaissance, QStringLiteral("02/04/19")); },
             "Date de naissance : « 02/04/19 » n'est pas une date valide"},
        },
        [&] {
            EXPECT_EQ(Monde.Professeurs[4].Nom, avant.Nom);
            EXPECT_EQ(Monde.Professeurs[4].Email, avant.Email);
            EXPECT_EQ(Monde.Professeurs[4].InfoNaissance.Date, avant.InfoNaissance.Date);
        });

    // Pasted: a tab blanked; 40 characters into a field of 30 cut to 30, as typing them would.
    const auto coller = [this](const QString& ATexte) { return Coller(&TFicheEditionIdentite::EditNom, ATexte); };
    coller(QStringLiteral("Du\trand"));
    Valider();
    EXPECT_EQ(Monde.Professeurs[4].Nom, QStringLiteral("Du rand"));
    EXPECT_EQ(coller(QString(40, QLatin1Char('P'))).size(), 30);
    Valider();
    EXPECT_EQ(Monde.Professeurs[4].Nom, QString(30, QLatin1Char('P')));
}

TEST_F(DialogueIdentiteProfesseur, ConsentsNeedAnAddressOrANumber)
{
    Dialogue();
    EXPECT_TRUE(Edition->CBRecevoirEMail->isEnabled());
    EXPECT_TRUE(Edition->CBRecevoirEMail->Checked());
    EXPECT_FALSE(Edition->CheckBoxSMS->isEnabled());
    test::TaperDans(Edition->EditEmail, QString());
    EXPECT_FALSE(Edition->CBRecevoirEMail->isEnabled());
    test::TaperDans(Edition->EditTelephonePort, QStringLiteral("0611"));
    EXPECT_TRUE(Edition->CheckBoxSMS->isEnabled());
}

TEST_F(DialogueIdentiteProfesseur, DeleteInTheDateAndTheFirstCivilityLine)
{
    Dialogue();
    Edition->EditDateNaissance->setFocus();
    QTest::keyClick(Edition->EditDateNaissance, Qt::Key_Delete);
    test::ChoisirDansLaListe(*Edition->CBCivilite, 0);
    EXPECT_EQ(Edition->Copie().NumeroCivilite, Monde.CiviliteVide());
    EXPECT_EQ(Valider(), (std::vector<QString>{QStringLiteral("ModifierCivilite"), QStringLiteral("ModifierDate"),
                                               QStringLiteral("ActualiserListe")}));
}

TEST_F(DialogueIdentiteProfesseur, ATownChosenInItsListBecomesTheCopysTown)
{
    Monde.Lieux.push_back({9, QStringLiteral("Marseille")});
    Monde.ChoixListe = 9;
    test::CliquerBouton(*Dialogue().BtnVille);
    EXPECT_EQ(Edition->Copie().Adresse.Ville, 9u);
    EXPECT_EQ(Edition->CBVille->currentText(), QStringLiteral("Marseille"));
    EXPECT_EQ(Valider(), (std::vector<QString>{QStringLiteral("ModifierVille"), QStringLiteral("ActualiserListe")}));
}

TEST_F(DialogueIdentiteProfesseur, ConsultationOpensDisabledAndSendsNothing)
{
    Monde.AccesSession = TypeAcces::Consultation;
    Dialogue();
    EXPECT_FALSE(Edition->PanelIdentite->isEnabled());
    EXPECT_EQ(Valider(), std::vector<QString>{QStringLiteral("ActualiserListe")});
}

} // namespace
} // namespace orv
