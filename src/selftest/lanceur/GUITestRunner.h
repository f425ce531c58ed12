#pragma once
// TGUITestRunner: the window that runs a tree of tests interactively. The tree shows every test
// with a tick box (a test unticked is not run) and the picture of its last outcome; "Exécuter"
// runs the ticked tests, "Arrêter" ends the run after the test in progress; two gauges show the
// progress and the score (green, red after a failure or an error); the failure list names each
// failed test with its kind and message, the message of the selected one shown whole below;
// "Sélectionner les échecs" ticks the failed tests alone.
//
//   TGUITestRunner fenetre;
//   fenetre.SetSuite(suite.get());      // not owned
//   fenetre.Afficher();                 // modal
//
// Pictures (RunImages, 16 x 16, fuchsia transparent): 0 not run, 1 running, 2 passed, 3 with
// properties, 4 failed, 5 error; a subclass may add its own after them. A test's picture goes up
// to its suites when it is worse than theirs. Closing during a run stops it; the window closes
// once the test in progress is over.
//
// Threads: the user-interface thread only.
//
// `selftest/lanceur` is the runner window (`TGUITestRunnerSarvex`, `RunTestGUI`): the tree of tests
// with tick boxes and pictures, the failure list captioned by the test's path, the not-implemented
// square apart from errors.

#include "controls/formes/SXSkinFormArrondie.h"
#include "platform/rtl/Possede.h"
#include "selftest/cadre/TestListener.h"

#include <QHash>
#include <QImage>
#include <QList>

class QAction;
class QLabel;
class QTreeWidgetItem;

namespace orv {

class TSXbsSkinButton;
class TSXbsSkinData;
class TSXbsSkinGauge;
class TSXbsSkinListView;
class TSXSkinMemo;
class TTest;
class TTestResult;

class TGUITestRunner : public TSXSkinFormArrondie, public ITestListener
{
public:
    enum : int { imgNONE = 0, imgRUNNING = 1, imgRUN = 2, imgHASPROPS = 3, imgFAILED = 4, imgERROR = 5 };

    // ASkinData: the skin of the window and its controls (none: drawn plain).
    explicit TGUITestRunner(QWidget* AParent = nullptr, TSXbsSkinData* ASkinData = nullptr);
    ~TGUITestRunner() override;

    TTest* Suite() const { return FSuite; }
    // The tree shown and run; the caller keeps it.
    void SetSuite(TTest* ASuite);
    // The result of the last run; none before.
    TTestResult* TestResult() const { return FTestResult.get(); }
    bool EnCours() const { return FEnCours; }

    QTreeWidgetItem* TestToNode(const TTest& ATest) const { return FNoeuds.value(&ATest); }
    static TTest* NodeToTest(const QTreeWidgetItem& ANode);
    // The test node a failure entry names.
    static QTreeWidgetItem* NodeOfFailureItem(const QTreeWidgetItem& AItem);
    // The picture index a node or an entry shows.
    static int ImageIndex(const QTreeWidgetItem& AItem);

    void RunActionExecute();
    void StopActionExecute();
    // Every node ticked or unticked.
    void SelectAllActionExecute();
    void DeselectAllActionExecute();
    // Only the tests of the failure list ticked (with their suites).
    virtual void SelectFailedActionExecute();

    // ITestListener
    void AddSuccess(TTest& ATest) override;
    void AddError(TTestFailure& AError) override;
    void AddFailure(TTestFailure& AFailure) override;
    bool ShouldRunTest(TTest& ATest) override;
    void StartSuite(TTest& ASuite) override;
    void EndSuite(TTest& ASuite) override;
    void StartTest(TTest& ATest) override;
    void EndTest(TTest& ATest) override;
    void TestingStarts() override;
    void TestingEnds(TTestResult& AResult) override;

    QList<QImage> RunImages;
    QAction* RunAction = nullptr;
    QAction* StopAction = nullptr;
    QAction* SelectAllAction = nullptr;
    QAction* DeselectAllAction = nullptr;
    QAction* SelectFailedAction = nullptr;
    TSXbsSkinListView* TestTree = nullptr;
    TSXbsSkinListView* FailureListView = nullptr;
    TSXbsSkinGauge* ProgressBar = nullptr;
    TSXbsSkinGauge* ScoreBar = nullptr;
    QLabel* LabelStatut = nullptr;
    TSXSkinMemo* ErrorMessage = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;

protected:
    // The result a run is made into.
    virtual Possede<TTestResult> CreerResultat();
    // A failure-list entry for the record, captioned with the test's name, the tree opened down
    // to its node; answers it.
    virtual QTreeWidgetItem* AddFailureItem(TTestFailure& AFailure);
    // The counts shown; a full update also gives the run's time.
    virtual void UpdateStatus(bool AFullUpdate);
    // Ticks or unticks the node (and, ticking, its suites).
    void SetNodeState(QTreeWidgetItem& ANode, bool AEnabled);
    // The node's picture, raised on its suites when worse than theirs.
    void SetTreeNodeImage(QTreeWidgetItem& ANode, int AImage);
    // The list pictures grew: both lists take them again.
    void InstallerImages();
    // The failed test's node: the score turned red.
    void MarquerEchec(TTestFailure& AFailure, int AImage);
    // Counts of the status line that the result keeps apart (tests not implemented).
    virtual int32_t NombreNonImplementes() const { return 0; }

    void closeEvent(QCloseEvent* AEvent) override;

private:
    void AjouterNoeud(TTest& ATest, QTreeWidgetItem* AParent);
    void MettreAJourActions();
    void SurNoeudChange(QTreeWidgetItem* AItem, int AColonne);
    void SurEchecSelectionne();

    TTest* FSuite = nullptr;
    Possede<TTestResult> FTestResult;
    QHash<const TTest*, QTreeWidgetItem*> FNoeuds;
    int32_t FTestsFinis = 0;
    bool FEnCours = false;
    bool FFermerApresExecution = false;
};

} // namespace orv
