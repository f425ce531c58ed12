// The runner window driven headless: a run of a nested tree (a pass, a failure, an error, a test
// not written yet) shows each outcome in the tree and the failure list, the not-implemented
// picture apart from the errors, captions by the test's path with its suites opened;
// "Sélectionner les échecs" ticks the failed tests alone; closing the window, even during a
// run, frees it. The tree and the failure list after a run against reference pictures.

#include "selftest/lanceur/GUITestRunnerSarvex.h"

#include "selftest/lanceur/testing/CommandesLanceurEssai.h"

#include "controls/boutons/SXbsSkinGauge.h"
#include "controls/boutons/SXbsSkinListView.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "selftest/cadre/TestNonImplemente.h"
#include "selftest/cadre/TestResult.h"
#include "selftest/cadre/TestSuite.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QTreeWidgetItem>

namespace orv {
namespace {

// The window being shown, for a test that closes it while it runs.
QPointer<QWidget>& FenetreOuverte()
{
    static QPointer<QWidget> fenetre;
    return fenetre;
}

class TCasLanceur : public TTestCase
{
    ORV_TESTS_PUBLIES(TCasLanceur, Reussir, Echouer, Lever, NonEcrit)
    void Reussir() {}
    void Echouer() { CheckEquals(1, 2, QStringLiteral("compte")); }
    void Lever() { throw EInvalidOperation(QStringLiteral("panne")); }
    void NonEcrit() { throw ETestNonImplemente(QStringLiteral("à écrire")); }
};

class TCasFermeture : public TTestCase
{
    ORV_TESTS_PUBLIES(TCasFermeture, Fermer, Suivant)
    void Fermer()
    {
        if (FenetreOuverte())
            FenetreOuverte()->close();
    }
    void Suivant() { Fail(QStringLiteral("lancé après la fermeture")); }
};

// Racine > [TCasLanceur, Sous > TCasLanceur].
Possede<TTestSuite> Arbre()
{
    auto racine = FairePossede<TTestSuite>(QStringLiteral("Racine"));
    racine->AddTest(TTestSuite::DeClasse<TCasLanceur>());
    auto sous = FairePossede<TTestSuite>(QStringLiteral("Sous"));
    sous->AddTest(TTestSuite::DeClasse<TCasLanceur>());
    racine->AddTest(std::move(sous));
    return racine;
}

QStringList Legendes(const QTreeWidget& AListe)
{
    QStringList l;
    for (int i = 0; i < AListe.topLevelItemCount(); ++i)
        l << AListe.topLevelItem(i)->text(0);
    return l;
}

class LanceurTests : public ::testing::Test
{
protected:
    void SetUp() override { FSuite = Arbre(); }
    void TearDown() override { FenetreOuverte() = nullptr; }

    TTest& Test(int ASuite, int ATest) const
    {
        TTest* classe = ASuite == 0 ? FSuite->Tests()[0] : FSuite->Tests()[1]->Tests()[0];
        return *classe->Tests()[size_t(ATest)];
    }

    Possede<TTestSuite> FSuite;
};

TEST_F(LanceurTests, UneExecutionMontreChaqueIssueEtMetLesNonImplementesAPart)
{
    TGUITestRunnerSarvex fenetre;
    fenetre.SetSuite(FSuite.get());
    fenetre.show();
    test::CliquerCommandeDuLanceur(fenetre, *fenetre.RunAction);
    ASSERT_NE(fenetre.TestResult(), nullptr);
    EXPECT_EQ(fenetre.TestResult()->RunCount(), 8);
    EXPECT_EQ(fenetre.TestResult()->FailureCount(), 2);
    EXPECT_EQ(fenetre.TestResult()->ErrorCount(), 2) << "the tests not written yet are no errors";
    EXPECT_TRUE(fenetre.LabelStatut->text().contains(QStringLiteral("Non implémentés : 2")))
        << fenetre.LabelStatut->text().toStdString();

    EXPECT_EQ(Legendes(*fenetre.FailureListView),
              (QStringList{"Racine.TCasLanceur.Echouer", "Racine.TCasLanceur.Lever", "Racine.TCasLanceur.NonEcrit",
                           "Racine.Sous.TCasLanceur.Echouer", "Racine.Sous.TCasLanceur.Lever",
                           "Racine.Sous.TCasLanceur.NonEcrit"}));
    const QTreeWidgetItem& nonEcrit = *fenetre.FailureListView->topLevelItem(5);
    EXPECT_EQ(TGUITestRunner::ImageIndex(nonEcrit), TGUITestRunnerSarvex::imgNONIMPLEMENTE);
    EXPECT_EQ(TGUITestRunner::ImageIndex(*fenetre.FailureListView->topLevelItem(3)), TGUITestRunner::imgFAILED);
    EXPECT_EQ(TGUITestRunner::ImageIndex(*fenetre.FailureListView->topLevelItem(4)), TGUITestRunner::imgERROR);
    EXPECT_EQ(TGUITestRunner::NodeOfFailureItem(nonEcrit), fenetre.TestToNode(Test(1, 3)));

    // The tree: each test's own picture; its suites take the worst but a test not written yet.
    const struct
    {
        int Test;
        int Image;
    } noeuds[] = {{0, TGUITestRunner::imgRUN}, {1, TGUITestRunner::imgFAILED}, {2, TGUITestRunner::imgERROR},
                  {3, TGUITestRunnerSarvex::imgNONIMPLEMENTE}};
    for (const auto& n : noeuds)
        EXPECT_EQ(TGUITestRunner::ImageIndex(*fenetre.TestToNode(Test(1, n.Test))), n.Image) << n.Test;
    EXPECT_EQ(TGUITestRunner::ImageIndex(*fenetre.TestToNode(*FSuite)), TGUITestRunner::imgERROR);
    // The nested failures opened their suites.
    for (QTreeWidgetItem* n = fenetre.TestToNode(Test(1, 1))->parent(); n; n = n->parent())
        EXPECT_TRUE(n->isExpanded()) << n->text(0).toStdString();
    EXPECT_EQ(fenetre.ScoreBar->SXCouleur(), 0x000000E0);

    // The selected failure's message, whole.
    fenetre.FailureListView->setCurrentItem(fenetre.FailureListView->topLevelItem(0));
    EXPECT_EQ(fenetre.ErrorMessage->toPlainText(), QStringLiteral("compte, attendu : <1> mais obtenu : <2>"));
}

// What a developer looks at after a run: each test's picture in the tree (the purple square of
// the test not written yet), the failure list with its captions, kinds and messages.
TEST_F(LanceurTests, LArbreEtLaListeDesEchecsApresUneExecution)
{
    TGUITestRunnerSarvex fenetre;
    fenetre.SetSuite(FSuite.get());
    fenetre.resize(760, 600);
    fenetre.show();
    test::CliquerCommandeDuLanceur(fenetre, *fenetre.RunAction);
    fenetre.TestTree->expandAll();
    fenetre.FailureListView->setCurrentItem(fenetre.FailureListView->topLevelItem(5));
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(fenetre.TestTree->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("lanceur_arbre_apres_execution")));
    EXPECT_TRUE(test::ComparerAvecReference(fenetre.FailureListView->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("lanceur_echecs_apres_execution")));
}

TEST_F(LanceurTests, SelectionnerLesEchecsLaisseLesNonImplementesDecoches)
{
    TGUITestRunnerSarvex fenetre;
    fenetre.SetSuite(FSuite.get());
    fenetre.show();
    test::CliquerCommandeDuLanceur(fenetre, *fenetre.RunAction);
    test::CliquerCommandeDuLanceur(fenetre, *fenetre.SelectFailedAction);
    for (int s = 0; s < 2; ++s) {
        EXPECT_FALSE(Test(s, 0).Enabled()) << "passed";
        EXPECT_TRUE(Test(s, 1).Enabled()) << "failed";
        EXPECT_TRUE(Test(s, 2).Enabled()) << "error";
        EXPECT_FALSE(Test(s, 3).Enabled()) << "not written yet";
        EXPECT_EQ(fenetre.TestToNode(Test(s, 3))->checkState(0), Qt::Unchecked);
    }
    EXPECT_TRUE(FSuite->Enabled()) << "the suites of a ticked test are ticked";
    // The next run runs the ticked ones alone.
    test::CliquerCommandeDuLanceur(fenetre, *fenetre.RunAction);
    EXPECT_EQ(fenetre.TestResult()->RunCount(), 4);
    EXPECT_EQ(fenetre.FailureListView->topLevelItemCount(), 4);
}

TEST_F(LanceurTests, LeCarreDesNonImplementesSeulEstVisible)
{
    TGUITestRunnerSarvex fenetre;
    ASSERT_EQ(fenetre.RunImages.size(), 7);
    for (const TSXbsSkinListView* liste : {fenetre.TestTree, fenetre.FailureListView}) {
        const QImage image = liste->Image(TGUITestRunnerSarvex::imgNONIMPLEMENTE);
        ASSERT_EQ(image.size(), QSize(16, 16));
        EXPECT_EQ(image.pixelColor(8, 8), QColor(128, 0, 128));
        EXPECT_EQ(image.pixelColor(4, 4), QColor(128, 0, 128));
        EXPECT_EQ(image.pixelColor(11, 11), QColor(128, 0, 128));
        for (const QPoint p : {QPoint(3, 3), QPoint(12, 12), QPoint(0, 15), QPoint(8, 2)})
            EXPECT_EQ(image.pixelColor(p).alpha(), 0) << p.x() << "," << p.y();
    }
}

TEST_F(LanceurTests, FermerLaFenetreLaLibereMemePendantUneExecution)
{
    auto racine = FairePossede<TTestSuite>(QStringLiteral("Fermeture"));
    racine->AddTest(TTestSuite::DeClasse<TCasFermeture>());
    QPointer<QWidget> vue;
    int lances = -1;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TGUITestRunnerSarvex*>(w); f && f->isVisible()) {
                vue = f;
                FenetreOuverte() = f;
                test::CliquerCommandeDuLanceur(*f, *f->RunAction);
                lances = f->TestResult()->RunCount();
            }
    });
    RunTestGUI(*racine);
    EXPECT_EQ(lances, 1) << "the run stopped after the test that closed the window";
    EXPECT_TRUE(vue.isNull()) << "the window is freed";
}

} // namespace
} // namespace orv
