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
#include "platform/rtl/Possede.h"
#include "screens/personnes/identite/MondeIdentitePersonnesEssai.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

class DialogueIdentiteProfesseur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TypeRessource p;
        p.Nom = QStringLiteral("DURAND");
        p.Prenom = QStringLiteral("Paul");
        p.NumeroCivilite = 2;
        p.Email = QStringLiteral("paul@exemple.fr");
        p.AvecReceptionEMAIL = true;
        p.InfoNaissance.Date = TDateTime(30000);
        Monde.Professeurs[4] = p;
        Monde.Selection = {4};
    }

    TFicheAffichageInfosProfIdentEdition& Dialogue()
    {
        if (!Fiche) {
            Fiche = FairePossede<TFicheAffichageInfosProfIdentEdition>(Monde);
            Fiche->show();
        }
        return *Fiche;
    }
    static void Taper(QLineEdit* AEdit, const QString& ATexte)
    {
        AEdit->setFocus();
        AEdit->selectAll();
        if (ATexte.isEmpty())
            QTest::keyClick(AEdit, Qt::Key_Backspace);
        else
            QTest::keyClicks(AEdit, ATexte);
    }
    // Validates and closes; the operations and what followed.
    std::vector<QString> Valider()
    {
        Monde.Journal.clear();
        Dialogue().BtnValideClick();
        Fiche.reset();
        return Monde.Journal;
    }

    test::MondeIdentitePersonnesEssai Monde;
    Possede<TFicheAffichageInfosProfIdentEdition> Fiche;
};

TEST_F(DialogueIdentiteProfesseur, OnlyTheEmailTypedSendsOnlyModifierEmail)
{
    Taper(Dialogue().EditEmail, QStringLiteral("p.durand@exemple.fr"));
    EXPECT_EQ(Valider(), (std::vector<QString>{QStringLiteral("ModifierEmail"), QStringLiteral("ActualiserListe")}));
    EXPECT_EQ(Monde.Professeurs[4].Email, QStringLiteral("p.durand@exemple.fr"));
}

TEST_F(DialogueIdentiteProfesseur, ARefusedNameIsToldWithItsReasonAndTheOtherFieldsStaySaved)
{
    Monde.Refus[TypeChampIdentiteProfesseur::Nom] = {TypeRefusIdentite::DroitsInsuffisants, {}};
    Taper(Dialogue().EditNom, QStringLiteral("DUPONT"));
    Taper(Dialogue().EditEmail, QStringLiteral("x@exemple.fr"));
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

TEST_F(DialogueIdentiteProfesseur, ConsentsNeedAnAddressOrANumber)
{
    Dialogue();
    EXPECT_TRUE(Fiche->CBRecevoirEMail->isEnabled());
    EXPECT_TRUE(Fiche->CBRecevoirEMail->Checked());
    EXPECT_FALSE(Fiche->CheckBoxSMS->isEnabled());
    Taper(Fiche->EditEmail, QString());
    EXPECT_FALSE(Fiche->CBRecevoirEMail->isEnabled());
    Taper(Fiche->EditTelephonePort, QStringLiteral("0611"));
    EXPECT_TRUE(Fiche->CheckBoxSMS->isEnabled());
}

TEST_F(DialogueIdentiteProfesseur, DeleteInTheDateAndTheFirstCivilityLine)
{
    Dialogue();
    Fiche->EditDateNaissance->setFocus();
    QTest::keyClick(Fiche->EditDateNaissance, Qt::Key_Delete);
    Fiche->CBCivilite->ChangeIndex(0);
    EXPECT_EQ(Fiche->Copie().NumeroCivilite, Monde.CiviliteVide());
    EXPECT_EQ(Valider(), (std::vector<QString>{QStringLiteral("ModifierCivilite"), QStringLiteral("ModifierDate"),
                                               QStringLiteral("ActualiserListe")}));
}

TEST_F(DialogueIdentiteProfesseur, ATownChosenInItsListBecomesTheCopysTown)
{
    Monde.Lieux.push_back({9, QStringLiteral("Marseille")});
    Monde.ChoixListe = 9;
    Dialogue().BtnVille->Click();
    EXPECT_EQ(Fiche->Copie().Adresse.Ville, 9u);
    EXPECT_EQ(Fiche->CBVille->currentText(), QStringLiteral("Marseille"));
    EXPECT_EQ(Valider(), (std::vector<QString>{QStringLiteral("ModifierVille"), QStringLiteral("ActualiserListe")}));
}

TEST_F(DialogueIdentiteProfesseur, ConsultationOpensDisabledAndSendsNothing)
{
    Monde.AccesSession = TypeAcces::Consultation;
    Dialogue();
    EXPECT_FALSE(Fiche->PanelProfIdent->isEnabled());
    EXPECT_EQ(Valider(), std::vector<QString>{QStringLiteral("ActualiserListe")});
}

} // namespace
} // namespace orv
