// The e-mail heading frame: typing writes the options at once, the settings tree keeps them, a
// reload shows them without writing anything back.

#include "printing/cadres/FrameImpEnTeteEmail.h"

#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "core/proprietes/Proprietes.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/testing/ImprimanteEssai.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace orv;

TEST(FrameImpEnTeteEmail, SujetEtTexteEcritsEtRelus)
{
    test::TImprimanteEssai imprimante;
    TOptionsEmailOV options(imprimante);
    TFrameImpEnTeteEmail cadre;
    cadre.Init(options, TypeGenreRessourceGrilleImp::ProfesseurImp);
    cadre.show();
    EXPECT_EQ(cadre.EditSujet->text(), QString());
    cadre.EditSujet->selectAll();
    QTest::keyClicks(cadre.EditSujet, QStringLiteral("Votre emploi du temps"));
    cadre.MemoCorps->setFocus();
    QTest::keyClicks(cadre.MemoCorps, QStringLiteral("Bonne rentree"));
    EXPECT_EQ(options.TextesDeDestinataire(impDestProfesseur).Objet, QStringLiteral("Votre emploi du temps"));
    EXPECT_EQ(options.TextesDeDestinataire(impDestEleve).Contenu, QStringLiteral("Bonne rentree"));

    TProprietes reglages;
    cadre.EcrireOptions(reglages);
    TOptionsEmailOV autres(imprimante);
    TFrameImpEnTeteEmail relu;
    relu.Init(autres, TypeGenreRessourceGrilleImp::ProfesseurImp);
    relu.LireOptions(reglages);
    relu.ActualiserAffichageAvecOptions();
    EXPECT_EQ(relu.EditSujet->text(), QStringLiteral("Votre emploi du temps"));
    EXPECT_EQ(relu.MemoCorps->toPlainText(), QStringLiteral("Bonne rentree"));
}
