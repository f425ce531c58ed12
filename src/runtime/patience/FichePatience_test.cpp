/*
 * Checks the waiting window that carries a trace, a percentage and a button, then the menu that
 * its trace memo offers. The window tests each build fresh windows and read their sizes, captions
 * and texts back through the accessors. TerminerTraitement returns only once the window is closed
 * or hidden, so its test queues that act on a timer beforehand. The menu tests run in a fixture
 * that registers the menu extension for the length of one test, because the memo finds its menu
 * through a shared registry.
 */
#include "runtime/patience/FichePatience.h"
#include "runtime/patience/MenuMemo.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinGauge.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/saisie/SXSkinMemo.h"
#include "platform/rtl/Possede.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/MenusEssai.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu> // SXSkinMemo.h keeps a guarded pointer to its menu
#include <QTimer>

#include <QTextCursor>

#include <memory>

namespace orv {

namespace {

Possede<TFichePatience> Fiche(bool AAvecInterruption = true)
{
    // The fourth argument is the trace order: false appends new text at the end, as the trace test
    // below shows.
    return FairePossede<TFichePatience>(nullptr, "Import", "Chargement...", false, AAvecInterruption, true);
}

TEST(FichePatience, TailleAvecTraceEtJaugeSansBouton)
{
    auto fiche = Fiche(false);
    EXPECT_EQ(fiche->TailleClientVoulue(), QSize(590, 395));
    // A window made without interruption counts as finished from the start, so its button already
    // reads "&Fermer".
    EXPECT_TRUE(fiche->FinDeTraitement());
    EXPECT_EQ(fiche->BtnInterrompre()->Caption(), "&Fermer");
    // The text, repeated four times, no longer fits in 590 pixels, and the wanted width must grow
    // with it.
    fiche->SetTexte(QString("Chargement des élèves et de leurs options ").repeated(4));
    EXPECT_GT(fiche->TailleClientVoulue().width(), 590);
    auto avecBouton = Fiche(true);
    // The interrupt button adds 45 pixels to the height: 395 without it, 440 with it.
    EXPECT_EQ(avecBouton->TailleClientVoulue().height(), 440);
    EXPECT_EQ(avecBouton->BtnInterrompre()->Caption(), "&Interrompre");
}

TEST(FichePatience, NumeroOperationEnPourcentage)
{
    auto fiche = Fiche();
    // 150 is past the end and is held at 100; the number, the bar and the label must agree on it.
    fiche->SetNumeroOperation(150);
    EXPECT_EQ(fiche->NumeroOperation(), 100);
    EXPECT_EQ(fiche->ProgressBar()->value(), 100);
    EXPECT_EQ(fiche->PanelPourcent()->text(), "100%");
    fiche->SetNumeroOperation(37);
    EXPECT_EQ(fiche->PanelPourcent()->text(), "37%");
    // With zero operations there is no percentage to work out, so the 5 that follows is ignored
    // and 37 stays on show.
    fiche->SetNombreOperations(0);
    fiche->SetNumeroOperation(5);
    EXPECT_EQ(fiche->NumeroOperation(), 37);
    EXPECT_EQ(fiche->PanelPourcent()->text(), "37%");
}

TEST(FichePatience, TracesALEndroitEtALEnvers)
{
    auto fiche = Fiche();
    // Tracer adds no line break of its own: "a" then "b" reads "ab".
    fiche->Tracer("a");
    fiche->Tracer("b");
    EXPECT_EQ(fiche->Memo()->toPlainText(), "ab");
    // With the reversed order each new text goes in front, so the same two calls read "ba".
    auto envers = FairePossede<TFichePatience>(nullptr, "Import", "", true, true, true);
    envers->Tracer("a");
    envers->Tracer("b");
    EXPECT_EQ(envers->Memo()->toPlainText(), "ba");
}

TEST(FichePatience, TerminerTraitementFinitSurLeBoutonOuLeMasquage)
{
    auto fiche = Fiche();
    fiche->Afficher();
    // Queued before the wait begins, the click is delivered by the event loop that
    // TerminerTraitement runs; with nothing queued the call would not return.
    QTimer::singleShot(0, fiche.get(), [&] { test::CliquerBouton(*fiche->BtnInterrompre()); });
    fiche->TerminerTraitement();
    // Closing the finished window by its button also records an interruption request.
    EXPECT_TRUE(fiche->InterruptionDemandee());
    EXPECT_EQ(fiche->BtnInterrompre()->Caption(), "&Fermer");
    EXPECT_TRUE(fiche->Memo()->toPlainText().endsWith("Fin de traitement\n"));

    auto autre = Fiche();
    autre->Afficher();
    // Hiding the window is the other way out of the wait, and it sets the same request flag as the
    // button.
    QTimer::singleShot(0, autre.get(), [&] { autre->hide(); });
    autre->TerminerTraitement();
    EXPECT_TRUE(autre->InterruptionDemandee());
    EXPECT_FALSE(autre->isVisible());
}

// The trace's menu, asked from the keyboard: the entries with their enabled states.
struct MenuMemoTrace : ::testing::Test
{
    // The registry outlives the test, so the destructor takes the extension away again and later
    // tests start without it.
    MenuMemoTrace() { EnregistrerMenuMemo(); }
    ~MenuMemoTrace() override { RetirerMenuMemo(); }
    static QList<std::pair<QString, bool>> Demander(TSXSkinMemo* AMemo)
    {
        // A keyboard request has no mouse position, hence the (-1, -1) points.
        QContextMenuEvent demande(QContextMenuEvent::Keyboard, QPoint(-1, -1), QPoint(-1, -1));
        QApplication::sendEvent(AMemo, &demande);
        QList<std::pair<QString, bool>> entrees;
        // No menu gives an empty list, so a caller that reads last() relies on the menu having
        // been made.
        if (AMemo->MenuSysteme() == nullptr)
            return entrees;
        for (QAction* action : AMemo->MenuSysteme()->actions())
            entrees.append({action->isSeparator() ? QStringLiteral("-") : action->text(), action->isEnabled()});
        // The menu is closed once its entries are copied, so that it does not stay open over the
        // next request.
        AMemo->MenuSysteme()->close();
        return entrees;
    }
    // The box on show, a right click in the middle of its trace, then the item of that text.
    static void ChoisirDansLeMenuDuMemo(TFichePatience& AFiche, TSXSkinMemo& AMemo, const QString& AItem)
    {
        // The window must be on show first, as the click is aimed at the centre of the memo's
        // laid-out viewport.
        AFiche.show();
        QWidget& vue = *AMemo.viewport();
        test::ChoisirDansLeMenuContextuel(vue, vue.rect().center(), AItem);
    }
};

TEST_F(MenuMemoTrace, MemoEnLectureSeuleAvecUnePartieSelectionnee)
{
    auto fiche = Fiche();
    fiche->Tracer("Import des élèves\r\nFin");
    TSXSkinMemo* memo = fiche->Memo();
    ASSERT_TRUE(memo->isReadOnly());
    // With text on the clipboard, only the read-only state can explain a disabled "Coller".
    QApplication::clipboard()->setText(QStringLiteral("presse-papiers"));
    QTextCursor curseur = memo->textCursor();
    // Anchor at 0 and caret at 6 select the six letters of "Import".
    curseur.setPosition(0);
    curseur.setPosition(6, QTextCursor::KeepAnchor);
    memo->setTextCursor(curseur);
    const QList<std::pair<QString, bool>> attendu = {
        {"Annuler", false}, {"-", true},     {"Couper", false}, {"Copier", true},
        {"Coller", false},  {"Supprimer", false}, {"-", true}, {QStringLiteral("Sélectionner tout"), true}};
    EXPECT_EQ(Demander(memo), attendu);

    // Copier copies the selection; with everything selected, "Sélectionner tout" goes grey.
    ChoisirDansLeMenuDuMemo(*fiche, *memo, QStringLiteral("Copier"));
    EXPECT_EQ(QApplication::clipboard()->text(), "Import");
    memo->selectAll();
    // "Sélectionner tout" is the last entry, so last() reads its enabled state.
    EXPECT_FALSE(Demander(memo).last().second);
}

TEST_F(MenuMemoTrace, MemoModifiableSansSelection)
{
    auto fiche = Fiche();
    TSXSkinMemo* memo = fiche->Memo();
    memo->setReadOnly(false);
    // setPlainText also resets the undo history, which is why "Annuler" is expected disabled
    // although the text has just been set.
    memo->setPlainText("abc"); // no user writes in the trace: made writable and filled here to show the menu's other state
    QApplication::clipboard()->setText(QStringLiteral("x"));
    QTextCursor curseur = memo->textCursor();
    // Position 3 is the end of "abc", with nothing selected: "Couper", "Copier" and "Supprimer"
    // stay disabled and the paste gives "abcx".
    curseur.setPosition(3);
    memo->setTextCursor(curseur);
    const QList<std::pair<QString, bool>> attendu = {
        {"Annuler", false}, {"-", true},     {"Couper", false}, {"Copier", false},
        {"Coller", true},   {"Supprimer", false}, {"-", true}, {QStringLiteral("Sélectionner tout"), true}};
    EXPECT_EQ(Demander(memo), attendu);
    ChoisirDansLeMenuDuMemo(*fiche, *memo, QStringLiteral("Coller"));
    EXPECT_EQ(memo->toPlainText(), "abcx") << "Coller pastes at the caret";
}

} // namespace

} // namespace orv
