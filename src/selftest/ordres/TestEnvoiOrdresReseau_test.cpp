// The window of the network-order sequence test driven headless: the ticked orders made from
// their boxes and launched, the traces in its memo, the loop while "Boucler" stays ticked, the
// draws of "Test aléatoire".

#include "selftest/ordres/TestEnvoiOrdresReseau.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinNumericEdit.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/testing/ClicsEssai.h"
#include "core/trace/Tracable.h"
#include "selftest/ordres/TestEnvoiOrdresReseauAsynchroneEtSynchrone.h"

#include <QGroupBox>
#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace orv;

namespace {

using TOrdre = TTestEnvoiOrdresReseauAsynchroneEtSynchrone;

// A new fixture, and so a new window, is built for each test. The orders' test state is static and
// outlives the window, which is why it is reset here by hand.
class FenetreOrdresReseau : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Reset on both sides of the test: a test may end with an order still waiting for its
        // response, and the next one must not start from that state.
        TOrdre::ReinitialiserEtatTest();
        Fenetre.show();
        // A fatal failure here makes GoogleTest skip the test body, so no click is sent to a
        // window that is not on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Fenetre));
    }
    void TearDown() override
    {
        Fenetre.close();
        TOrdre::ReinitialiserEtatTest();
    }
    // An empty memo gives a list of one empty string, so last() can be called on the result at any
    // time.
    QStringList Lignes() const { return Fenetre.Traces->toPlainText().split(QLatin1Char('\n')); }

    TTestEnvoiOrdresReseau Fenetre;
};

TEST_F(FenetreOrdresReseau, LesOrdresCochesSontLancesAvecLeursReglages)
{
    EXPECT_EQ(Fenetre.Caption(), QStringLiteral("TestEnvoiOrdresReseau"));
    auto& premier = Fenetre.Ordres[0];
    auto& second = Fenetre.Ordres[1];
    EXPECT_TRUE(premier.Asynchrone->Checked()) << "asynchronous by default";
    // The index counts from 0: entry 1 is the TDeuxiemeOrdre that the traces below name.
    test::ChoisirDansLaListe(*premier.Classe, 1);
    test::CocherCase(*premier.Synchrone, true);
    test::CocherGroupe(*second.Groupe, true);
    test::CocherCase(*second.Retardement, true);
    test::TaperDansLaZone(*second.Delai, QStringLiteral("20"));
    test::CliquerBouton(*Fenetre.BtnExecuter);
    // Two orders although only the second group was ticked here: the first is ticked from the
    // start.
    ASSERT_EQ(Fenetre.OrdresLances().size(), 2u);
    // Read straight after the click: the synchronous order has its response before order 2 is
    // taken up.
    EXPECT_EQ(Lignes().mid(0, 5), (QStringList{"Démarrage ...", "Traitement de l'ordre n° 1",
                                              "  Envoi synchrone de l'ordre n° 1 (TDeuxiemeOrdre)",
                                              "  Réception de la réponse de l'ordre n° 1 (TDeuxiemeOrdre)",
                                              "Traitement de l'ordre n° 2"}));
    EXPECT_EQ(Lignes().last(), QStringLiteral("Armement du timer pour l'ordre n° 2"));
    // The delayed order leaves on a timer, so the event loop has to turn before its trace can
    // appear.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return Lignes().last() == QStringLiteral("  Envoi asynchrone de l'ordre n° 2 (TPremierOrdre)"); },
        5000));
    // The asynchronous order awaits a response the local party never sends.
    EXPECT_FALSE(TOrdre::TestTermine());
}

TEST_F(FenetreOrdresReseau, BouclerRelanceLeTestTantQuIlEstCoche)
{
    test::CocherCase(*Fenetre.Ordres[0].Synchrone, true);
    int lancements = 0;
    // The whole text is compared, so a launch counts only while the memo holds that single line;
    // the traces that follow change the text without adding to the count.
    QObject::connect(Fenetre.Traces, &QPlainTextEdit::textChanged, &Fenetre, [&] {
        if (Fenetre.Traces->toPlainText() == QStringLiteral("Démarrage ..."))
            ++lancements;
    });
    test::CocherCase(*Fenetre.Boucler, true);
    test::CliquerBouton(*Fenetre.BtnExecuter);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lancements >= 3; }, 5000));
    test::CocherCase(*Fenetre.Boucler, false);
    // The first wait lets a run already under way finish before the count is taken; the second
    // would show a launch made after that.
    QTest::qWait(300);
    const int arret = lancements;
    QTest::qWait(300);
    EXPECT_EQ(lancements, arret) << "unticked, the loop stops";
}

TEST_F(FenetreOrdresReseau, LeTestAleatoireTireLesReglagesDesOrdresCoches)
{
    // The fixed seed gives the same draws at each run, so a failure can be reproduced.
    QRandomGenerator hasard(20260101);
    Fenetre.SetHasard(&hasard);
    for (auto& g : Fenetre.Ordres)
        test::CocherGroupe(*g.Groupe, true);
    test::CocherCase(*Fenetre.TestAleatoire, true);
    test::CliquerBouton(*Fenetre.BtnExecuter);
    ASSERT_EQ(Fenetre.OrdresLances().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& g = Fenetre.Ordres[i];
        const TOrdre& o = *Fenetre.OrdresLances()[i];
        // Identifiers count from 1 and the list from 0: the order at index 0 is number 1.
        EXPECT_EQ(o.Identificateur(), uint32_t(i + 1));
        EXPECT_EQ(o.Synchrone(), g.Synchrone->Checked());
        // An exception is expected of a synchronous order only, even when the box is ticked on an
        // asynchronous one.
        EXPECT_EQ(o.GenererException(), g.Synchrone->Checked() && g.GenererException->Checked());
        EXPECT_EQ(o.EnvoiARetardement(), g.Retardement->Checked());
        // The box holds a floating value and the order an integer: 12.4 is expected as 12, and a
        // half goes away from zero.
        EXPECT_EQ(o.DelaiAvantExecution(), int32_t(std::lround(g.Delai->Value())));
        EXPECT_LE(o.TempsExecutionServeur(), 500u);
        const char* classes[] = {"TPremierOrdre", "TDeuxiemeOrdre", "TTroisiemeOrdre"};
        EXPECT_EQ(NomDeClasse(&o), QString::fromLatin1(classes[g.Classe->ItemIndex()]));
    }
}

} // namespace
