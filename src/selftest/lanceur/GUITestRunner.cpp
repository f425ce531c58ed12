/*
 * Shows a tree of tests with tick boxes, runs the ticked ones and displays progress, score and
 * failures as they come. SetSuite builds one node per test and keeps the map from test to node;
 * ticking a node writes the test's enabled flag, which ShouldRunTest reads back during a run.
 * RunActionExecute registers the window as listener of a new result and runs the suite
 * synchronously, so the listener methods below update the pictures, the failure list and the
 * gauges from inside that call. EndTest lets the window process its events, which is why FEnCours
 * guards against a second run or a close in the middle of one.
 */
#include "selftest/lanceur/GUITestRunner.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinGauge.h"
#include "controls/boutons/SXbsSkinListView.h"
#include "controls/saisie/SXSkinMemo.h"
#include "platform/rtl/FloatText.h"
#include "selftest/cadre/Test.h"
#include "selftest/cadre/TestFailure.h"
#include "selftest/cadre/TestResult.h"
#include "selftest/lanceur/Messages.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

namespace M = MessagesLanceurTests;

QString Texte(const char* AFormat)
{
    return QString::fromUtf8(AFormat);
}

// RoleTest is set on tree nodes and holds the address of their test; RoleNoeud is set on failure
// entries and holds the address of their tree node. Neither pointer owns anything.
constexpr int RoleTest = Qt::UserRole + 0x5451;
constexpr int RoleNoeud = Qt::UserRole + 0x5452;
// Skinned buttons give no size of their own to a layout.
constexpr int HauteurBouton = 26;

// The colours of the gauge's score (0x00BBGGRR).
constexpr int32_t CouleurReussite = 0x0000C000;
// With blue first and red last, 0x000000E0 is a red of 224 and 0x0000C000 above a green of 192.
constexpr int32_t CouleurEchec = 0x000000E0;

// A state's picture: a disc of that colour over fuchsia, the lists' transparent colour.
QImage Pastille(QColor ACouleur)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter p(&image);
    // Smoothing would blend the disc's edge with the fuchsia, and the blended pixels would no
    // longer match the transparent colour.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(ACouleur.darker(150));
    p.setBrush(ACouleur);
    p.drawEllipse(QRect(3, 3, 10, 10));
    return image;
}

} // namespace

// The lists and RunImages have to exist before InstallerImages, and the buttons must be connected
// before MettreAJourActions, whose changes reach them through the actions' signal. Widgets are
// released from their owning pointer at once because their Qt parent deletes them.
TGUITestRunner::TGUITestRunner(QWidget* AParent, TSXbsSkinData* ASkinData)
    : TSXSkinFormArrondie(AParent, Texte(M::Titre), ASkinData)
{
    setObjectName(QStringLiteral("TGUITestRunner"));
    SetFermer(true);
    SetResizeable(true);
    OnBoutonFermerTitreClick = [this] { close(); };
    // The position in this list is the picture number given to SetImageIndex, so the order must
    // follow the img constants.
    RunImages = {Pastille(QColor(160, 160, 160)), Pastille(QColor(255, 210, 0)), Pastille(QColor(0, 170, 0)),
                 Pastille(QColor(0, 90, 220)),    Pastille(QColor(255, 120, 0)), Pastille(QColor(210, 0, 0))};

    const auto action = [this](const char* ATexte, const QString& ANom, void (TGUITestRunner::*AExecuter)()) {
        auto* a = FairePossede<QAction>(Texte(ATexte), this).release();
        a->setObjectName(ANom);
        connect(a, &QAction::triggered, this, [this, AExecuter] { (this->*AExecuter)(); });
        return a;
    };
    RunAction = action(M::Executer, QStringLiteral("RunAction"), &TGUITestRunner::RunActionExecute);
    StopAction = action(M::Arreter, QStringLiteral("StopAction"), &TGUITestRunner::StopActionExecute);
    SelectAllAction = action(M::ToutCocher, QStringLiteral("SelectAllAction"), &TGUITestRunner::SelectAllActionExecute);
    DeselectAllAction = action(M::ToutDecocher, QStringLiteral("DeselectAllAction"), &TGUITestRunner::DeselectAllActionExecute);
    SelectFailedAction = action(M::SelectionnerEchecs, QStringLiteral("SelectFailedAction"),
                                &TGUITestRunner::SelectFailedActionExecute);

    auto* couche = new QVBoxLayout(Client());
    auto* barre = new QHBoxLayout();
    for (QAction* a : {RunAction, StopAction, SelectAllAction, DeselectAllAction, SelectFailedAction}) {
        auto* bouton = FairePossede<TSXbsSkinButton>(Client()).release();
        bouton->setObjectName(QStringLiteral("Btn") + a->objectName());
        bouton->SetCaption(a->text());
        bouton->SetAction(a);
        bouton->setFixedSize(bouton->LargeurDuBouton(), HauteurBouton);
        // The button follows its action's enabled state, so MettreAJourActions only has to deal
        // with the actions.
        connect(a, &QAction::changed, bouton, [bouton, a] { bouton->setEnabled(a->isEnabled()); });
        barre->addWidget(bouton);
    }
    barre->addStretch();
    couche->addLayout(barre);

    TestTree = FairePossede<TSXbsSkinListView>(Client()).release();
    TestTree->setObjectName(QStringLiteral("TestTree"));
    TestTree->setRootIsDecorated(true);
    TestTree->setHeaderHidden(true);
    // One column as wide as the tree: deep nodes keep their picture and their name.
    TestTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    TestTree->setMinimumSize(560, 260);
    connect(TestTree, &QTreeWidget::itemChanged, this, &TGUITestRunner::SurNoeudChange);
    couche->addWidget(TestTree, 3);

    auto* jauges = new QHBoxLayout();
    ProgressBar = FairePossede<TSXbsSkinGauge>(Client()).release();
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ScoreBar = FairePossede<TSXbsSkinGauge>(Client()).release();
    ScoreBar->setObjectName(QStringLiteral("ScoreBar"));
    ScoreBar->SetSXCouleur(CouleurReussite);
    for (TSXbsSkinGauge* j : {ProgressBar, ScoreBar}) {
        j->setTextVisible(false);
        j->setFixedHeight(14);
        // A range of 0 to 1 at position 0 shows an empty gauge before any run.
        j->InitialiserLimites(0, 1, 0);
        jauges->addWidget(j);
    }
    couche->addLayout(jauges);
    LabelStatut = FairePossede<QLabel>(Client()).release();
    LabelStatut->setObjectName(QStringLiteral("LabelStatut"));
    couche->addWidget(LabelStatut);

    FailureListView = FairePossede<TSXbsSkinListView>(Client()).release();
    FailureListView->setObjectName(QStringLiteral("FailureListView"));
    FailureListView->setHeaderLabels({Texte(M::Test), Texte(M::Type), Texte(M::Message)});
    FailureListView->header()->resizeSection(0, 300);
    FailureListView->header()->resizeSection(1, 140);
    FailureListView->header()->setStretchLastSection(true);
    FailureListView->setMinimumHeight(120);
    connect(FailureListView, &QTreeWidget::itemSelectionChanged, this, &TGUITestRunner::SurEchecSelectionne);
    couche->addWidget(FailureListView, 2);
    ErrorMessage = FairePossede<TSXSkinMemo>(Client()).release();
    ErrorMessage->setObjectName(QStringLiteral("ErrorMessage"));
    ErrorMessage->setReadOnly(true);
    ErrorMessage->setFixedHeight(60);
    couche->addWidget(ErrorMessage);

    auto* bas = new QHBoxLayout();
    BtnFermer = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    BtnFermer->SetCaption(Texte(M::Fermer));
    BtnFermer->setFixedSize(BtnFermer->LargeurDuBouton(), HauteurBouton);
    BtnFermer->OnClick = [this] { close(); };
    bas->addStretch();
    bas->addWidget(BtnFermer);
    couche->addLayout(bas);

    InstallerImages();
    MettreAJourActions();
    UpdateStatus(true);
}

TGUITestRunner::~TGUITestRunner() = default;

void TGUITestRunner::InstallerImages()
{
    // Both lists get the same pictures in the same order, so one img constant means the same state
    // in either. Emptying them first keeps the numbers right if this is called again.
    for (TSXbsSkinListView* liste : {TestTree, FailureListView}) {
        liste->ViderImages();
        for (const QImage& image : RunImages)
            (void)liste->AjouterImage(image);
    }
}

void TGUITestRunner::SetSuite(TTest* ASuite)
{
    // The suite is not owned: nodes and map hold plain addresses, so its tests must outlive their
    // display. A null suite leaves the tree empty and the actions disabled.
    FSuite = ASuite;
    FNoeuds.clear();
    // The failure entries hold addresses of tree nodes, so they are removed before the nodes they
    // point to.
    FailureListView->clear();
    TestTree->clear();
    if (FSuite) {
        AjouterNoeud(*FSuite, nullptr);
        TestTree->topLevelItem(0)->setExpanded(true);
    }
    MettreAJourActions();
    UpdateStatus(true);
}

void TGUITestRunner::AjouterNoeud(TTest& ATest, QTreeWidgetItem* AParent)
{
    auto* noeud = AParent ? new QTreeWidgetItem(AParent) : new QTreeWidgetItem(TestTree);
    // Without this, setting RoleTest would already trigger SurNoeudChange while the node has no
    // tick state. That reads as unticked, and the test would be disabled before its flag is read
    // below.
    const QSignalBlocker silence(TestTree);
    noeud->setText(0, ATest.GetName());
    noeud->setData(0, RoleTest, QVariant::fromValue(reinterpret_cast<quintptr>(&ATest)));
    noeud->setFlags(noeud->flags() | Qt::ItemIsUserCheckable);
    noeud->setCheckState(0, ATest.Enabled() ? Qt::Checked : Qt::Unchecked);
    TSXbsSkinListView::SetImageIndex(*noeud, imgNONE);
    FNoeuds.insert(&ATest, noeud);
    // Children are added in the suite's order. The nested blockers put back the state they found,
    // so signals resume only when the outermost call ends.
    for (TTest* t : ATest.Tests())
        AjouterNoeud(*t, noeud);
}

TTest* TGUITestRunner::NodeToTest(const QTreeWidgetItem& ANode)
{
    // Null when the node carries no test address, since an absent value converts to 0.
    return reinterpret_cast<TTest*>(ANode.data(0, RoleTest).value<quintptr>());
}

QTreeWidgetItem* TGUITestRunner::NodeOfFailureItem(const QTreeWidgetItem& AItem)
{
    // Null for a failure whose test has no node in the tree; callers have to check.
    return reinterpret_cast<QTreeWidgetItem*>(AItem.data(0, RoleNoeud).value<quintptr>());
}

int TGUITestRunner::ImageIndex(const QTreeWidgetItem& AItem)
{
    return TSXbsSkinListView::ImageIndex(AItem);
}

// Reached by the user's clicks and by SetNodeState alike, which makes it the one place where a
// tick becomes the test's enabled flag.
void TGUITestRunner::SurNoeudChange(QTreeWidgetItem* AItem, int AColonne)
{
    if (AColonne != 0 || !AItem)
        return;
    if (TTest* t = NodeToTest(*AItem))
        t->SetEnabled(AItem->checkState(0) == Qt::Checked);
    // During a run the figures are left to the listener methods, which refresh them after each
    // test.
    if (!FEnCours)
        UpdateStatus(false);
}

void TGUITestRunner::SetNodeState(QTreeWidgetItem& ANode, bool AEnabled)
{
    // Unticking leaves parents and children as they are. Ticking also ticks every ancestor, so
    // that an enabled test does not sit under a disabled suite.
    ANode.setCheckState(0, AEnabled ? Qt::Checked : Qt::Unchecked);
    if (AEnabled)
        for (QTreeWidgetItem* p = ANode.parent(); p; p = p->parent())
            p->setCheckState(0, Qt::Checked);
}

void TGUITestRunner::SetTreeNodeImage(QTreeWidgetItem& ANode, int AImage)
{
    // A picture is only ever replaced by one with a higher number, so a later success does not
    // hide a failure. Results climb to the root, while imgRUNNING stays on the node itself.
    for (QTreeWidgetItem* n = &ANode; n; n = AImage == imgRUNNING ? nullptr : n->parent())
        if (AImage > ImageIndex(*n))
            TSXbsSkinListView::SetImageIndex(*n, AImage);
    TestTree->viewport()->update();
}

void TGUITestRunner::SelectAllActionExecute()
{
    for (QTreeWidgetItem* n : std::as_const(FNoeuds))
        SetNodeState(*n, true);
    // Each tick changed above refreshed the status without the duration; this full update puts it
    // back.
    UpdateStatus(true);
}

void TGUITestRunner::DeselectAllActionExecute()
{
    for (QTreeWidgetItem* n : std::as_const(FNoeuds))
        SetNodeState(*n, false);
    UpdateStatus(true);
}

void TGUITestRunner::SelectFailedActionExecute()
{
    // Everything is unticked first, so only the tests in the failure list and their ancestors end
    // up ticked. That list holds the last run's failures until the next run or SetSuite clears it.
    DeselectAllActionExecute();
    for (int i = 0; i < FailureListView->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* noeud = NodeOfFailureItem(*FailureListView->topLevelItem(i)))
            SetNodeState(*noeud, true);
    UpdateStatus(true);
}

Possede<TTestResult> TGUITestRunner::CreerResultat()
{
    return FairePossede<TTestResult>();
}

void TGUITestRunner::RunActionExecute()
{
    // The window answers between two tests, so this can be called again while a run is still in
    // progress.
    if (FEnCours || !FSuite)
        return;
    FailureListView->clear();
    ErrorMessage->clear();
    for (QTreeWidgetItem* n : std::as_const(FNoeuds))
        TSXbsSkinListView::SetImageIndex(*n, imgNONE);
    FTestsFinis = 0;
    ScoreBar->SetSXCouleur(CouleurReussite);
    // A new result per run starts the counts from zero; it is kept afterwards so that the status
    // line can still show them.
    FTestResult = CreerResultat();
    FTestResult->AddListener(*this);
    FEnCours = true;
    MettreAJourActions();
    FTestResult->Run(*FSuite);
    // Cleared before the full update, which adds the duration only when no run is in progress.
    FEnCours = false;
    MettreAJourActions();
    UpdateStatus(true);
    if (FFermerApresExecution) {
        // Reset before closing, so that the request is used once. closeEvent now finds no run in
        // progress and lets the window close.
        FFermerApresExecution = false;
        close();
    }
}

void TGUITestRunner::StopActionExecute()
{
    // Only asks the result to stop; RunActionExecute does the tidying once Run returns.
    if (FTestResult && FEnCours)
        FTestResult->Stop();
}

void TGUITestRunner::MettreAJourActions()
{
    RunAction->setEnabled(!FEnCours && FSuite);
    StopAction->setEnabled(FEnCours);
    for (QAction* a : {SelectAllAction, DeselectAllAction, SelectFailedAction})
        a->setEnabled(!FEnCours && FSuite);
}

void TGUITestRunner::UpdateStatus(bool AFullUpdate)
{
    const int32_t total = FSuite ? FSuite->CountEnabledTestCases() : 0;
    const int32_t executes = FTestResult ? FTestResult->RunCount() : 0;
    const int32_t echecs = FTestResult ? FTestResult->FailureCount() : 0;
    const int32_t erreurs = FTestResult ? FTestResult->ErrorCount() : 0;
    QString statut = Texte(M::Statut).arg(total).arg(executes).arg(echecs).arg(erreurs).arg(NombreNonImplementes());
    if (AFullUpdate && FTestResult && FSuite && !FEnCours)
        statut += Texte(M::Duree).arg(FloatToStr(static_cast<long double>(FSuite->ElapsedTestTime()) / 1000.0L,
                                                 FormatSettingsFrancais()));
    LabelStatut->setText(statut);
    // At least 1, so the range is never empty. After a run the finished tests count too: with 10
    // finished and boxes then unticked down to 3, the maximum stays 10.
    const int maximum = FEnCours ? std::max(1, total) : std::max(1, std::max(total, FTestsFinis));
    ProgressBar->InitialiserLimites(0, maximum, FTestsFinis);
    // Finished tests less failures and errors: 10 finished, 2 failures and 1 error give 7. A
    // failure is counted before EndTest counts its test, so a first test that fails would give -1
    // for a moment, hence the floor at 0.
    ScoreBar->InitialiserLimites(0, maximum, std::max(0, FTestsFinis - echecs - erreurs));
}

void TGUITestRunner::closeEvent(QCloseEvent* AEvent)
{
    if (FEnCours) {
        // The run ends after the test in progress, then the window closes.
        FFermerApresExecution = true;
        StopActionExecute();
        // Closing now would take the window away while Run is still calling it as listener.
        AEvent->ignore();
        return;
    }
    TSXSkinFormArrondie::closeEvent(AEvent);
}

// ---------------------------------------------------------------------------------------------
// Listener

QTreeWidgetItem* TGUITestRunner::AddFailureItem(TTestFailure& AFailure)
{
    auto* entree = new QTreeWidgetItem(FailureListView);
    entree->setText(0, AFailure.FailedTest().GetName());
    entree->setText(1, AFailure.ThrownExceptionName());
    entree->setText(2, AFailure.ThrownExceptionMessage());
    entree->setToolTip(2, AFailure.ThrownExceptionMessage());
    // A test outside the tree still gets its entry, only without a node address. For the others,
    // the ancestors are expanded and the node is scrolled into view.
    if (QTreeWidgetItem* noeud = TestToNode(AFailure.FailedTest())) {
        entree->setData(0, RoleNoeud, QVariant::fromValue(reinterpret_cast<quintptr>(noeud)));
        for (QTreeWidgetItem* p = noeud->parent(); p; p = p->parent())
            p->setExpanded(true);
        TestTree->scrollToItem(noeud);
    }
    return entree;
}

void TGUITestRunner::MarquerEchec(TTestFailure& AFailure, int AImage)
{
    QTreeWidgetItem* entree = AddFailureItem(AFailure);
    TSXbsSkinListView::SetImageIndex(*entree, AImage);
    if (QTreeWidgetItem* noeud = TestToNode(AFailure.FailedTest()))
        SetTreeNodeImage(*noeud, AImage);
    // The first failure turns the score red, and it stays so until the next run starts.
    ScoreBar->SetSXCouleur(CouleurEchec);
    UpdateStatus(false);
}

void TGUITestRunner::AddFailure(TTestFailure& AFailure)
{
    MarquerEchec(AFailure, imgFAILED);
}

void TGUITestRunner::AddError(TTestFailure& AError)
{
    MarquerEchec(AError, imgERROR);
}

void TGUITestRunner::AddSuccess(TTest& ATest)
{
    // The picture climbs to the parents too, but does not replace a higher one left by a failure.
    if (QTreeWidgetItem* noeud = TestToNode(ATest))
        SetTreeNodeImage(*noeud, imgRUN);
}

bool TGUITestRunner::ShouldRunTest(TTest& ATest)
{
    // Reads the flag that the tick boxes write, so a box changed between two tests counts for any
    // test asked about afterwards.
    return ATest.Enabled();
}

void TGUITestRunner::StartSuite(TTest& ASuite)
{
    if (QTreeWidgetItem* noeud = TestToNode(ASuite))
        SetTreeNodeImage(*noeud, imgRUNNING);
}

void TGUITestRunner::EndSuite(TTest& ASuite)
{
    // A suite whose tests all passed shows it; a failure under it shows already.
    if (QTreeWidgetItem* noeud = TestToNode(ASuite); noeud && ImageIndex(*noeud) == imgRUNNING)
        TSXbsSkinListView::SetImageIndex(*noeud, imgRUN);
}

void TGUITestRunner::StartTest(TTest& ATest)
{
    if (QTreeWidgetItem* noeud = TestToNode(ATest))
        SetTreeNodeImage(*noeud, imgRUNNING);
}

void TGUITestRunner::EndTest(TTest& ATest)
{
    // Counted before the refresh, so that the gauges include the test that has just ended.
    ++FTestsFinis;
    UpdateStatus(false);
    // The window answers between two tests ("Arrêter", its tick boxes).
    QCoreApplication::processEvents();
}

void TGUITestRunner::TestingStarts()
{
    UpdateStatus(false);
}

void TGUITestRunner::TestingEnds(TTestResult& AResult)
{
    // While FEnCours is still set the duration is left out; RunActionExecute adds it with its own
    // update.
    UpdateStatus(true);
}

void TGUITestRunner::SurEchecSelectionne()
{
    const QList<QTreeWidgetItem*> choix = FailureListView->selectedItems();
    // Shows the message column in full. Clearing the list or the selection empties the memo.
    ErrorMessage->setPlainText(choix.isEmpty() ? QString() : choix.first()->text(2));
}

} // namespace orv
