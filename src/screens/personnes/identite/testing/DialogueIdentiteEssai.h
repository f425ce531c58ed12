#pragma once
// For the tests of the identity editing dialogs (a student's, a teacher's): the dialog built over
// its recording world at the first call of Dialogue() and shown, "Valider" clicked as a user does,
// and the checks both dialogs pass alike: the values "Valider" refuses before sending anything, and
// a paste into a name field as the stored name becomes.
//
//   class DialogueIdentiteProfesseur : public ::testing::Test,
//                                      protected test::TDialogueIdentiteEssai<TFicheAffichageInfosProfIdentEdition,
//                                                                            test::MondeIdentitePersonnesEssai>
//   {
//   protected:
//       DialogueIdentiteProfesseur() : TDialogueIdentiteEssai(Monde) {}
//       test::MondeIdentitePersonnesEssai Monde;
//   };

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/ClicsEssai.h"
#include "platform/rtl/Possede.h"
#include "screens/personnes/identite/FicheEditionIdentite.h"
#include "screens/personnes/identite/testing/MondeIdentitePersonnesEssai.h"

#include <QApplication>
#include <QClipboard>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orv::test {

// A value typed into a fresh dialog and the reason "Valider" must tell for it.
struct TypeSaisieRefusee
{
    const char* Cas;
    std::function<void(TFicheEditionIdentite&)> Saisir;
    const char* Refus;
};

template <class TFiche, class TMonde>
class TDialogueIdentiteEssai
{
protected:
    // AMonde, a member of the fixture, may be built after this part of it: it is used from the
    // first Dialogue() only.
    explicit TDialogueIdentiteEssai(TMonde& AMonde) : FMonde(AMonde) {}

    TFiche& Dialogue()
    {
        if (!Edition) {
            Edition = FairePossede<TFiche>(FMonde);
            Edition->show();
        }
        return *Edition;
    }
    // "Valider" clicked, the dialog freed; the operations and what followed.
    std::vector<QString> Valider()
    {
        FMonde.Journal.clear();
        CliquerBouton(*Dialogue().BtnValider);
        Edition.reset();
        return FMonde.Journal;
    }

    // Each value typed into a fresh dialog, then "Valider" clicked: a beep and an alert that tells
    // the reason, nothing sent, the dialog still open; AInchange checks the stored record.
    void VerifierSaisiesRefusees(const std::vector<TypeSaisieRefusee>& ACas, const std::function<void()>& AInchange)
    {
        for (const TypeSaisieRefusee& c : ACas) {
            SCOPED_TRACE(c.Cas);
            Edition.reset();
            c.Saisir(Dialogue());
            FMonde.Journal.clear();
            CliquerBouton(*Dialogue().BtnValider);
            ASSERT_EQ(FMonde.Journal.size(), 2u);
            EXPECT_EQ(FMonde.Journal[0], QStringLiteral("Bip"));
            EXPECT_TRUE(FMonde.Journal[1].contains(QString::fromUtf8(c.Refus))) << FMonde.Journal[1].toStdString();
            EXPECT_TRUE(Edition->isVisible());
            AInchange();
        }
    }

    // ATexte pasted over the whole text of a fresh dialog's field AChamp; what the field shows.
    QString Coller(TSXbsSkinEdit* TFicheEditionIdentite::*AChamp, const QString& ATexte)
    {
        Edition.reset();
        QApplication::clipboard()->setText(ATexte);
        TSXbsSkinEdit* champ = Dialogue().*AChamp;
        champ->setFocus();
        champ->selectAll();
        champ->paste();
        return champ->text();
    }

    Possede<TFiche> Edition;

private:
    TMonde& FMonde;
};

} // namespace orv::test
