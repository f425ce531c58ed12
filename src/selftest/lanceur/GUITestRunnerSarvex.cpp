/*
 * Specialises the base runner so that a test raising ETestNonImplemente has its own picture, kind
 * and count. CreerResultat supplies the result a run is made into, and NombreNonImplementes later
 * reads its ignored count from that same object. AddError sorts the errors: ordinary ones go on to
 * the base class, the others are recorded here. SelectFailedActionExecute then relies on the
 * picture AddError left on the node to tell them apart.
 */
#include "selftest/lanceur/GUITestRunnerSarvex.h"

#include "controls/boutons/SXbsSkinListView.h"
#include "controls/skin/IGestionSkin.h"
#include "selftest/cadre/Test.h"
#include "selftest/cadre/TestFailure.h"
#include "selftest/cadre/TestNonImplemente.h"
#include "selftest/lanceur/Messages.h"
#include "selftest/rapport/IgnorableTestResult.h"

#include <QPainter>
#include <QTreeWidgetItem>

namespace orv {

TGUITestRunnerSarvex::TGUITestRunnerSarvex(QWidget* AParent, TSXbsSkinData* ASkinData)
    : TGUITestRunner(AParent, ASkinData)
{
    setObjectName(QStringLiteral("TGUITestRunnerSarvex"));
    // The base pictures take indexes 0 to 5, so this one must be the first appended to land on
    // imgNONIMPLEMENTE, 6.
    RunImages.append(ImageNonImplemente(RunImages.first().width()));
    InstallerImages();
}

QImage TGUITestRunnerSarvex::ImageNonImplemente(int ATaille)
{
    QImage image(ATaille, ATaille, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter p(&image);
    // At 16 pixels this covers 4 to 11 both ways, an 8 x 8 square.
    p.fillRect(QRect(4, 4, ATaille - 8, ATaille - 8), QColor(128, 0, 128));
    return image;
}

Possede<TTestResult> TGUITestRunnerSarvex::CreerResultat()
{
    return FairePossede<TIgnorableTestResult>();
}

int32_t TGUITestRunnerSarvex::NombreNonImplementes() const
{
    // Before the first run the result is null; the cast then gives null too and the count is 0.
    const auto* resultat = dynamic_cast<const TIgnorableTestResult*>(TestResult());
    return resultat ? resultat->IgnoredCount() : 0;
}

QTreeWidgetItem* TGUITestRunnerSarvex::AddFailureItem(TTestFailure& AFailure)
{
    QTreeWidgetItem* entree = TGUITestRunner::AddFailureItem(AFailure);
    QString legende = entree->text(0);
    // Climbing from the test prepends one suite name per level: "Lever", "TCasLanceur.Lever",
    // "Racine.TCasLanceur.Lever". A test without a node keeps the base caption.
    for (QTreeWidgetItem* n = TestToNode(AFailure.FailedTest()); n; n = n->parent()) {
        n->setExpanded(true);
        if (QTreeWidgetItem* parent = n->parent(); parent && NodeToTest(*parent))
            legende = NodeToTest(*parent)->GetName() + QLatin1Char('.') + legende;
    }
    entree->setText(0, legende);
    return entree;
}

void TGUITestRunnerSarvex::AddError(TTestFailure& AError)
{
    if (!AError.EstDeClasse<ETestNonImplemente>()) {
        TGUITestRunner::AddError(AError);
        return;
    }
    QTreeWidgetItem* entree = AddFailureItem(AError);
    entree->setText(1, QString::fromUtf8(MessagesLanceurTests::NonImplemente));
    TSXbsSkinListView::SetImageIndex(*entree, imgNONIMPLEMENTE);
    // Its own node only: the suites and the score do not count it as an error.
    if (QTreeWidgetItem* noeud = TestToNode(AError.FailedTest())) {
        TSXbsSkinListView::SetImageIndex(*noeud, imgNONIMPLEMENTE);
        TestTree->viewport()->update();
    }
    UpdateStatus(false);
}

void TGUITestRunnerSarvex::SelectFailedActionExecute()
{
    // Ticking below only adds to what is ticked, so everything is cleared first.
    DeselectAllActionExecute();
    for (int i = 0; i < FailureListView->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* noeud = NodeOfFailureItem(*FailureListView->topLevelItem(i));
            noeud && ImageIndex(*noeud) != imgNONIMPLEMENTE)
            SetNodeState(*noeud, true);
    UpdateStatus(true);
}

void RunTestGUI(TTest& ASuite)
{
    // Without owner; freed when it closes, and also when showing it raised.
    const IPtr<IGestionSkin> skin = DonnerGestionSkin();
    auto fenetre = FairePossede<TGUITestRunnerSarvex>(nullptr, skin ? skin->GetSkinDataParDefaut() : nullptr);
    fenetre->SetSuite(&ASuite);
    fenetre->Afficher();
}

} // namespace orv
